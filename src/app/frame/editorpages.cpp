#include "editorpages.h"

#include "placeholder/placeholderpage.h"
#include "routepainter/routepainterpage.h"

namespace velko {

QWidget *makeMuseumPage(QWidget *parent)
{
    return new PlaceholderPage(&S::museum, parent);
}

QWidget *makeExcursionPage(QWidget *parent)
{
    return new PlaceholderPage(&S::excursions, parent);
}

QWidget *makeExhibitPage(QWidget *parent)
{
    return new PlaceholderPage(&S::exhibits, parent);
}

QWidget *makeRoutePage(QWidget *parent)
{
    return new PlaceholderPage(&S::routes, parent);
}

QWidget *makeRoutePainterPage(QWidget *parent)
{
    return new RoutePainterPage(parent);
}

} // namespace velko
