/*
 * Factory functions that each create one editor page and return it typed as a plain QWidget; when
 * a parent is given, Qt's parent-child ownership makes that parent delete the page.
 */
#include "editorpages.h"

#include "app/exhibit/constructorexhibitpage.h"
#include "app/excursion/constructorexcursionpage.h"
#include "app/museum/constructormuseumpage.h"
#include "app/routes/constructorroutepage.h"
#include "app/routepainter/routepainterpage.h"
#include "app/translation/translationpage.h"

namespace velko {

QWidget *makeMuseumPage(QWidget *parent)
{
    return new ConstructorMuseumPage(parent);
}

QWidget *makeExcursionPage(QWidget *parent)
{
    return new ConstructorExcursionPage(parent);
}

QWidget *makeExhibitPage(QWidget *parent)
{
    return new ConstructorExhibitPage(parent);
}

QWidget *makeRoutePage(QWidget *parent)
{
    return new ConstructorRoutePage(parent);
}

QWidget *makeRoutePainterPage(QWidget *parent)
{
    return new RoutePainterPage(parent);
}

QWidget *makeTranslationPage(QWidget *parent)
{
    return new TranslationPage(parent);
}

} // namespace velko
