#pragma once

#include "core/documents/constructorpartialexcursionmodel.h"

#include <QWidget>

#include <functional>

class QGridLayout;
class QScrollArea;

namespace velko {

class EmptyListHint;

// The project's excursions as cards, with the button that creates a new one.
class ExcursionListPage : public QWidget
{
    Q_OBJECT

public:
    ExcursionListPage(
        std::function<void(int)> onOpen, std::function<void()> onCreate, QWidget *parent = nullptr);
    void setExcursions(
        const QList<ConstructorPartialExcursionModel> &excursions, const QString &projectFolder);
    int cardCount() const;
    QWidget *card(int position) const;
    QWidget *createButton() const;
    // The hint shown while there is no excursion.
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
    QWidget *m_fab;
    QList<QWidget *> m_cardWidgets;
    int m_columns = 0;
};

} // namespace velko
