#pragma once

#include "app/widgets/localizedtext.h"
#include "core/models/formfields.h"

#include <QWidget>

#include <functional>
#include <optional>

class QGridLayout;
class QPushButton;
class QScrollArea;

namespace velko {

class EmptyListHint;

// A list page's documents as cards (ConstructorCard), in list order, with the floating button
// that creates a new one; while there is none, EmptyListHint points to that button. A card's
// title is the document's alias (its number while it has none), its picture read off the UI
// thread. A long list is made a batch of cards per turn of the event loop, so the window answers
// while it fills.
class CardGrid : public QWidget
{
    Q_OBJECT

public:
    // What a card shows of its document.
    struct Card
    {
        std::optional<QString> title;
        std::optional<QString> picturePath;
    };

    CardGrid(LocalizedText emptyHint, LocalizedText addLabel, std::function<void(int)> onOpen,
        std::function<void()> onCreate, QWidget *parent = nullptr);

    void setCards(const QList<Card> &cards);
    // Every card gets a menu with Duplicate and Delete (and Delete on a focused card), which run
    // these with the card's position.
    void setItemActions(std::function<void(int)> onDelete, std::function<void(int)> onDuplicate);
    // The cards made so far; all of them once the list has filled.
    int cardCount() const;
    QWidget *card(int position) const;
    bool isFilled() const { return m_cardWidgets.size() == m_cards.size(); }
    EmptyListHint *emptyHint() const { return m_emptyHint; }
    QPushButton *createButton() const { return m_createButton; }

    // The card of a document whose alias and photo are the fields named; the photo's path is
    // relative to the project folder.
    static Card cardOf(const FormFields &values, const QString &titleField,
        const QString &pictureField, const QString &projectFolder);
    template <typename Document>
    static QList<Card> cardsOf(const QList<Document> &documents, const QString &titleField,
        const QString &pictureField, const QString &projectFolder)
    {
        QList<Card> cards;
        cards.reserve(documents.size());
        for (const Document &document : documents)
            cards << cardOf(document.formFields(), titleField, pictureField, projectFolder);
        return cards;
    }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void addCards(int count);
    void layOut();

    std::function<void(int)> m_onOpen;
    std::function<void(int)> m_onDelete;
    std::function<void(int)> m_onDuplicate;
    QWidget *m_gridWidget;
    QGridLayout *m_grid;
    QScrollArea *m_scroll;
    EmptyListHint *m_emptyHint;
    QPushButton *m_createButton;
    QList<QWidget *> m_cardWidgets;
    QList<Card> m_cards;
    // Bumped by every new list, so a batch of an older one stops.
    int m_generation = 0;
    int m_columns = 0;
    // Cards placed in the grid so far.
    int m_laidOut = 0;
};

} // namespace velko
