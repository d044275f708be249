#pragma once

#include "app/editor/editorpage.h"
#include "core/routes/routestate.h"

#include <QCoroTask>

class QPushButton;
class QStackedWidget;
class QToolButton;

namespace velko {

class DocumentNotReadNotice;
class LocalizationScaffold;
class CardGrid;
class RouteBloc;

// The route editor: the list of routes, or one route in its form. It follows the pattern of
// EditorPage.
class ConstructorRoutePage : public EditorPage
{
    Q_OBJECT

public:
    explicit ConstructorRoutePage(QWidget *parent = nullptr);

    QString unsavedWorkName() const override;

    CardGrid *list() const { return m_list; }
    LocalizationScaffold *scaffold() const { return m_scaffold; }
    QPushButton *designButton() const { return m_design; }
    QPushButton *saveButton() const { return m_save; }
    QToolButton *backButton() const { return m_back; }
    bool showsRoute() const;

    // Shows the route in the preview when its values are complete; otherwise names the first
    // missing field and shows its language.
    void design();

protected:
    void changeEvent(QEvent *event) override;
    void sendSave(const FormFields &values) override;
    void sendGoToList() override;
    void sendRemoveLanguage(const QString &tag) override;

private:
    void onState(const RouteState &state);
    void showPage(const RoutePageState &page, const std::optional<RoutePageState> &previous);
    void showBody(const std::optional<QString> &language);

    RouteBloc &m_bloc;
    QStackedWidget *m_stack;
    CardGrid *m_list;
    QWidget *m_page;
    LocalizationScaffold *m_scaffold;
    DocumentNotReadNotice *m_loadError;
    QToolButton *m_back;
    QPushButton *m_design;
    QPushButton *m_save;
    RouteState m_state;
};

} // namespace velko
