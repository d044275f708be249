#include "editorpages.h"

#include "exhibit/constructorexhibitpage.h"
#include "excursion/constructorexcursionpage.h"
#include "museum/constructormuseumpage.h"
#include "placeholder/placeholderpage.h"
#include "routes/constructorroutepage.h"
#include "routepainter/routepainterpage.h"
#include "translation/translationpage.h"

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
