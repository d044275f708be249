#pragma once

#include "routes/routestate.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace velko {

class FormModel;
class LocalizationScaffold;
class RouteBloc;
class RouteList;

// The route editor: the list of routes, or one route in its form.
class ConstructorRoutePage : public QWidget
{
    Q_OBJECT

public:
    explicit ConstructorRoutePage(QWidget *parent = nullptr);

    RouteList *list() const { return m_list; }
    FormModel *form() const { return m_form; }
    LocalizationScaffold *scaffold() const { return m_scaffold; }
    QPushButton *designButton() const { return m_design; }
    QPushButton *saveButton() const { return m_save; }
    QToolButton *backButton() const { return m_back; }
    bool showsRoute() const;

    void save();
    void design();

protected:
    void changeEvent(QEvent *event) override;

private:
    void onState(const RouteState &state);
    void showPage(const RoutePageState &page, const std::optional<RoutePageState> &previous);
    void showBody(const std::optional<QString> &language);

    RouteBloc &m_bloc;
    QStackedWidget *m_stack;
    RouteList *m_list;
    QWidget *m_page;
    LocalizationScaffold *m_scaffold;
    QLabel *m_loadError;
    QToolButton *m_back;
    QPushButton *m_design;
    QPushButton *m_save;
    FormModel *m_form = nullptr;
    RouteState m_state;
};

} // namespace velko
