#pragma once

#include "app/editor/bloceditor.h"
#include "core/routes/routebloc.h"
#include "core/routes/routestate.h"

namespace velko {

// The open document, which the editor's history holds; nothing while the list is shown.
const ConstructorPartialRouteModel *openDocument(const RouteState &state);

// The route editor: the list of routes, or one route in its form.
class ConstructorRoutePage
    : public BlocEditor<RouteBloc,
          ListEvents<OpenRouteRequested, NewRouteRequested, GoToRouteListRequested>>
{
    Q_OBJECT

public:
    explicit ConstructorRoutePage(QWidget *parent = nullptr);

    bool showsRoute() const { return showsDocument(); }

    void design() override;

protected:
    void showBody(const std::optional<QString> &language) override;
    void saveDocument(const FormFields &values) override;
};

} // namespace velko
