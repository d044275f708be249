#pragma once

#include "core/documents/constructorpartialexhibitmodel.h"

#include <QWidget>

#include <functional>

class QGridLayout;
class QScrollArea;

namespace velko {

class EmptyListHint;

// The project's exhibits as cards, in list order, with the button that creates a new one. A
// card's title is the exhibit's alias (its position while it has none), its picture the
// exhibit's photo, read off the UI thread. A long list is made a batch of cards per turn of the
// event loop, so the window answers while it fills.
class ExhibitListPage : public QWidget
{
    Q_OBJECT

public:
    ExhibitListPage(
        std::function<void(int)> onOpen, std::function<void()> onCreate, QWidget *parent = nullptr);
    void setExhibits(
        const QList<ConstructorPartialExhibitModel> &exhibits, const QString &projectFolder);
    // The cards made so far; all of them once the list has filled.
    int cardCount() const;
    QWidget *card(int position) const;
    bool isFilled() const { return m_cardWidgets.size() == m_exhibits.size(); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void addCards(int count);
    void layOut();

    std::function<void(int)> m_onOpen;
    QWidget *m_cards;
    QGridLayout *m_grid;
    QScrollArea *m_scroll;
    EmptyListHint *m_emptyHint;
    QList<QWidget *> m_cardWidgets;
    QList<ConstructorPartialExhibitModel> m_exhibits;
    QString m_projectFolder;
    // Bumped by every new list, so a batch of an older one stops.
    int m_generation = 0;
    int m_columns = 0;
    // Cards placed in the grid so far.
    int m_laidOut = 0;
};

} // namespace velko
