#pragma once

#include "core/documents/constructorpartialroutemodel.h"

#include <QWidget>

class QGridLayout;
class QScrollArea;

namespace velko {

class CreateFABWrapper;
class EmptyListHint;

// The project's routes as cards, with the button that creates a new one.
class RouteList : public QWidget
{
    Q_OBJECT

public:
    RouteList(
        std::function<void(int)> onOpen, std::function<void()> onCreate, QWidget *parent = nullptr);
    void setRoutes(const QList<ConstructorPartialRouteModel> &routes, const QString &projectFolder);
    int cardCount() const;
    QWidget *card(int position) const;
    // The hint shown while there is no route.
    EmptyListHint *emptyHint() const { return m_emptyHint; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOut();

    std::function<void(int)> m_onOpen;
    QWidget *m_cards;
    QGridLayout *m_grid;
    QScrollArea *m_scroll;
    EmptyListHint *m_emptyHint;
    QList<QWidget *> m_cardWidgets;
    int m_columns = 0;
};

} // namespace velko
