#pragma once

#include "app/widgets/localizedtext.h"
#include "core/models/formfields.h"
#include "core/models/localizednames.h"
#include "core/utils/searchmatcher.h"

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
//
// A filter shows only the cards whose search keys hold every word of a query (SearchMatcher);
// the keys are folded once per list, and a keystroke hides and shows only the cards whose match
// changed and places again only the cards from the first that moves. It applies to the cards
// still to be made. A card keeps its list position, which is what opening it passes on.
class CardGrid : public QWidget
{
    Q_OBJECT

public:
    // What a card shows of its document.
    struct Card
    {
        std::optional<QString> title;
        std::optional<QString> picturePath;
        // The texts the card is found by: its alias, number, titles in each language.
        QStringList searchKeys;
    };
    // The fields a list is searched by: fields of one value, and the naming functions of fields
    // with a value in each of the document's languages.
    struct SearchFields
    {
        QStringList fields;
        QList<NameLocalizer> perLanguage;
    };

    CardGrid(LocalizedText emptyHint, LocalizedText addLabel, std::function<void(int)> onOpen,
        std::function<void()> onCreate, QWidget *parent = nullptr);

    void setCards(const QList<Card> &cards);
    // Every card gets a menu with Duplicate and Delete (and Delete on a focused card), which run
    // these with the card's position.
    void setItemActions(std::function<void(int)> onDelete, std::function<void(int)> onDuplicate);
    // Shows only the cards that match the query; the filter stays for the lists set later. An
    // empty query shows every card.
    void setFilter(const QString &query);
    // The cards that match the filter, made or still to be made.
    int matchCount() const { return m_matchCount; }
    // The card at the position matches the filter.
    bool matches(int position) const { return m_matches.value(position); }
    // The cards made so far; all of them once the list has filled.
    int cardCount() const;
    QWidget *card(int position) const;
    bool isFilled() const { return m_cardWidgets.size() == m_cards.size(); }
    EmptyListHint *emptyHint() const { return m_emptyHint; }
    // Shown in place of the cards while none matches the filter.
    EmptyListHint *noMatchHint() const { return m_noMatchHint; }
    QPushButton *createButton() const { return m_createButton; }

    // The card of a document whose alias and photo are the fields named; the photo's path is
    // relative to the project folder.
    static Card cardOf(const FormFields &values, const QString &titleField,
        const QString &pictureField, const QString &projectFolder);
    // The non-empty values of the search fields, those per language in the languages given.
    static QStringList searchKeysOf(
        const FormFields &values, const QStringList &languages, const SearchFields &search);
    template <typename Document>
    static QList<Card> cardsOf(const QList<Document> &documents, const QString &titleField,
        const QString &pictureField, const QString &projectFolder, const SearchFields &search)
    {
        QList<Card> cards;
        cards.reserve(documents.size());
        for (const Document &document : documents) {
            Card card = cardOf(document.formFields(), titleField, pictureField, projectFolder);
            card.searchKeys = searchKeysOf(document.formFields(), document.localizations(), search);
            cards << std::move(card);
        }
        return cards;
    }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void addCards(int count);
    // Places the made cards that match, in list order, keeping those placed before the first
    // that moves.
    void layOut();
    void match();
    void showHints();

    std::function<void(int)> m_onOpen;
    std::function<void(int)> m_onDelete;
    std::function<void(int)> m_onDuplicate;
    QWidget *m_gridWidget;
    QGridLayout *m_grid;
    QScrollArea *m_scroll;
    EmptyListHint *m_emptyHint;
    EmptyListHint *m_noMatchHint;
    QPushButton *m_createButton;
    QList<QWidget *> m_cardWidgets;
    QList<Card> m_cards;
    // Each card's search keys, folded into one text.
    QStringList m_folded;
    SearchMatcher m_matcher;
    QList<bool> m_matches;
    int m_matchCount = 0;
    // Bumped by every new list, so a batch of an older one stops.
    int m_generation = 0;
    int m_columns = 0;
    // The positions of the cards placed in the grid, in the order placed: the made cards that
    // match.
    QList<int> m_placed;
};

} // namespace velko
