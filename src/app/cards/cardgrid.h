#pragma once

#include "app/widgets/localizedtext.h"
#include "core/models/formfields.h"
#include "core/models/localizednames.h"
#include "core/utils/searchmatcher.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;
class QTimer;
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
// the keys are folded once per list. It applies to the cards still to be made. A card keeps its
// list position, which is what opening it passes on.
//
// The grid places the cards itself: the matching cards fill cells of one size (the tallest card
// at the column's width), row after row in list order, and only those whose cell lies within a
// screen of the visible part of the list are shown (and the focused one). A keystroke or a
// scroll therefore touches a few screens of cards however long the list is; Tab walks the
// matching cards in list order and the list scrolls along. The keyboard enters the list where it
// is scrolled to: Tab at the first card in view, Shift+Tab at the last.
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
        // Or the way to make them, called when the list is first searched or in idle moments
        // after it is shown: the keys of 2,000 cards in 22 languages, made and folded as the
        // list arrived, held the window still for 60 ms.
        std::function<QStringList()> searchKeysLater;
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
    ~CardGrid() override;

    void setCards(const QList<Card> &cards);
    // Every card gets a menu with Duplicate and Delete (and Delete on a focused card), which run
    // these with the card's position.
    void setItemActions(std::function<void(int)> onDelete, std::function<void(int)> onDuplicate);
    // Files dropped on the list, as full paths: the list takes a drag whose files all pass
    // accepts (the drop cursor shows and the list is marked while it hovers) and hands them to
    // onDrop. Without these the list takes no drops.
    void setFileDrop(std::function<bool(const QStringList &files)> accepts,
        std::function<void(const QStringList &files)> onDrop);
    // The list is marked as where a dragged file lands.
    bool isDropTarget() const;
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
    // The stored list is still being read: nothing can be added to a list not read yet, and a
    // read that takes more than a moment (kLoadingHintDelayMs) gets a hint in place of the
    // cards; a quicker one would only make it flash.
    void setLoading(bool loading);
    static constexpr int kLoadingHintDelayMs = 300;
    bool isLoading() const { return m_loading; }
    EmptyListHint *loadingHint() const { return m_loadingHint; }
    QPushButton *createButton() const { return m_createButton; }
    // The cell of a matching card made so far, in the coordinates of the widget that holds the
    // cards; an empty rectangle for one that does not match or is not made yet.
    QRect cellOf(int position) const;
    // Scrolls the list to the cell of a matching card.
    void scrollToCard(int position);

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
            card.searchKeysLater
                = [values = document.formFields(), languages = document.localizations(), search] {
                      return searchKeysOf(values, languages, search);
                  };
            cards << std::move(card);
        }
        return cards;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void addCards(int count);
    // Folds the search keys of the cards before end not folded yet.
    void foldUpTo(qsizetype end);
    // The made cards that match, in list order, each given the next cell; the height of the
    // cards for the width of a column.
    void layOut();
    void measure(int from);
    void growToShownCards();
    // Shows the placed cards near the visible part of the list, hides the others.
    void placeVisible();
    void match();
    void showHints();
    // The first (or last) matching card in the visible part of the list.
    QWidget *cardInView(bool first) const;

    std::function<void(int)> m_onOpen;
    std::function<void(int)> m_onDelete;
    std::function<void(int)> m_onDuplicate;
    std::function<bool(const QStringList &)> m_dropAccepts;
    std::function<void(const QStringList &)> m_onDrop;
    QWidget *m_body;
    QWidget *m_gridWidget;
    QScrollArea *m_scroll;
    EmptyListHint *m_emptyHint;
    EmptyListHint *m_noMatchHint;
    EmptyListHint *m_loadingHint;
    bool m_loading = false;
    QTimer *m_loadingHintDelay;
    QPushButton *m_createButton;
    QList<QWidget *> m_cardWidgets;
    QList<Card> m_cards;
    // The cards' search keys, folded; those from m_foldedCount on are still to be made.
    QStringList m_folded;
    qsizetype m_foldedCount = 0;
    SearchMatcher m_matcher;
    QList<bool> m_matches;
    int m_matchCount = 0;
    // Bumped by every new list, so a batch of an older one stops.
    int m_generation = 0;
    int m_columns = 1;
    int m_columnWidth = 0;
    // The tallest card at the column width; the cards measured at that width.
    int m_rowHeight = 0;
    int m_measured = 0;
    // The positions of the made cards that match, in list order: the card of cell i.
    QList<int> m_placed;
    // Each made card's cell, -1 while it has none.
    QList<int> m_cellOf;
    // The positions of the cards shown.
    QList<int> m_shown;
    // A new list's first turn shows the cards in view only; the next turn those around them.
    bool m_viewOnly = false;
    // The widget that had the focus before the last change of focus.
    QPointer<QWidget> m_focusBefore;
    QMetaObject::Connection m_focusWatch;
};

} // namespace velko
