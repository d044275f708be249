// The editors' shared working list and language rules: the list events over a fake store (which
// folder is read, what is written), and the language tabs' rules with and without a base language.

#include "core/editor/languagerules.h"
#include "core/editor/listeditor.h"
#include "core/editor/listloading.h"
#include "core/settings/constructorsettingsrepository.h"
#include "core/settings/settingsbox.h"
#include "suiteregistry.h"

#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

using namespace velko;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_workinglist {

// Documents are their titles here; a folder holds a list, nothing, or a list that cannot be read.
struct FakeStore
{
    // Maps a folder to the titles stored there. A folder missing from this map has no stored list,
    // so reading it gives no value rather than an empty list.
    QHash<QString, QList<QString>> files;
    // Folders whose read throws a DocumentReadError. These are checked before `files`, so a folder
    // listed in both still fails to read.
    QSet<QString> unreadable;
    // Records every saveModel call in order, as a (folder, list) pair. Tests count these pairs to
    // see whether anything was written, and into which folder.
    QList<std::pair<QString, QList<QString>>> writes;
    // The file whose size every folder's list takes, when set.
    QString sizedAs;

    // Ignores the folder and returns `sizedAs` for every folder. This is an empty path until a
    // test sets it.
    QString filePath(const QString &) const { return sizedAs; }

    // Has three outcomes: a thrown DocumentReadError for an unreadable folder, no value when
    // nothing is stored, and otherwise the stored titles. The thrown message is the text that
    // saveClearsTheReadError expects to see as the list's readError.
    std::optional<QList<QString>> getModelForEditing(const QString &folder) const
    {
        if (unreadable.contains(folder))
            throw DocumentReadError(u"texts/titles.json: not a list"_s);
        if (!files.contains(folder))
            return std::nullopt;
        return files.value(folder);
    }
    // Only records the write. `files` is left as it was, so reading the same folder again still
    // gives the old list.
    void saveModel(const QList<QString> &list, const QString &folder)
    {
        writes.append({folder, list});
    }
};

// What the list page shows: the titles, the message of a failed read, and whether a read is still
// running. The defaulted equality lets Editor::send skip a state that changes nothing.
struct ListState
{
    QList<QString> titles;
    std::optional<QString> readError;
    bool loading = false;
    bool operator==(const ListState &) const = default;
};

// What an item page shows: the item's title, its position in the working list, and the form
// revision it was opened with.
struct PageState
{
    QString title;
    int position = 0;
    int formRevision = 0;
    bool operator==(const PageState &) const = default;
};

using State = std::variant<ListState, PageState>;

// Load, Create, Back and Save carry no data; the editor tells them apart only by which variant
// alternative they are.
struct Load
{
};
struct Create
{
};
struct Back
{
};
struct Open
{
    // May be negative or past the end. Tests expect such an Open to leave the list showing.
    int position = 0;
};
struct Save
{
};

using Event = std::variant<Load, Create, Back, Open, Save, ProjectFolderChanged>;

// Binds ListEditor to QString items, the fake store, ListState and four of the events. Save and
// ProjectFolderChanged are not among these type parameters.
struct Traits : ListEditorTypes<QString, FakeStore, ListState, Load, Create, Back, Open>
{
    // Titles a created item by the position it takes. Created at the end of three items, it is
    // "new 3".
    static QString created(int position) { return u"new %1"_s.arg(position); }
    // createdPage and openedPage build the same PageState, so tests tell created pages from opened
    // ones only by their title.
    static PageState createdPage(const QString &title, int position, int revision)
    {
        return PageState{title, position, revision};
    }
    static PageState openedPage(const QString &title, int position, int revision)
    {
        return PageState{title, position, revision};
    }
};

// One editor over the fake store; a Save writes the working list as a page would.
struct Editor
{
    // Members are built in declaration order: box, settings, store, editor. The editor is handed
    // the store and the settings, so both must be declared before it.
    explicit Editor(const QString &dataDir)
        : box(dataDir)
        , settings(box)
        , editor(store, settings)
    { }

    // Feeds one event to the editor and records each state it shows.
    void send(const Event &event)
    {
        // Drops a state equal to the current one, so `shown` holds only real changes. A Load that
        // changes nothing therefore counts as zero states shown.
        const auto show = [this](const State &next) {
            if (next == state)
                return;
            state = next;
            shown.append(next);
        };
        // When the editor does not take a Save, the working list is written directly through
        // editor.save(). This is the write that tests then find in `store.writes`.
        if (!editor.handle(event, state, show) && std::holds_alternative<Save>(event))
            editor.save();
    }
    // Null while the other alternative shows, so QVERIFY(e.list()) checks which page is up.
    const ListState *list() const { return std::get_if<ListState>(&state); }
    const PageState *page() const { return std::get_if<PageState>(&state); }

    SettingsBox box;
    ConstructorSettingsRepository settings;
    FakeStore store;
    ListEditor<Traits> editor;
    // Starts as an empty list. A first state that is also an empty ListState is therefore not
    // recorded.
    State state = ListState{};
    QList<State> shown;
};

// Turns a null QString into no value. The data rows write "none" as QString(), and this maps it to
// nullopt.
std::optional<QString> orNone(const QString &text)
{
    return text.isNull() ? std::nullopt : std::optional(text);
}

class WorkingListTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test with a fresh data folder and editor. "/a" holds three titles, "/b"
    // one, "/broken" cannot be read and "/empty" has nothing. After the Load, each test starts on
    // the list a0, a1, a2.
    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        m_editor = std::make_unique<Editor>(m_data->path());
        m_editor->store.files.insert(u"/a"_s, {u"a0"_s, u"a1"_s, u"a2"_s});
        m_editor->store.files.insert(u"/b"_s, {u"b0"_s});
        m_editor->store.unreadable.insert(u"/broken"_s);
        m_editor->settings.setAssetDirectory(u"/a"_s);
        m_editor->send(Load{});
    }

    // A stored list larger than the bound is read on another thread: the list shows as loading
    // meanwhile and takes in, changes and writes nothing, then shows what was read. A read made
    // stale by another folder is dropped.
    void largeListIsReadInTheBackground()
    {
        Editor &e = *m_editor;
        QTemporaryFile sized;
        QVERIFY(sized.open());
        // Ten bytes, which is above the bound of four set just below, so the list is read in the
        // background.
        sized.write("0123456789");
        // Flushes so the file's size on disk already counts the ten bytes.
        sized.flush();
        e.store.sizedAs = sized.fileName();
        QObject owner;
        e.editor.setOwner(&owner);
        listloading::setBackgroundBytes(4);
        // Resets the bound to -1 when the test returns, including when a failed check returns
        // early, so later tests read as before.
        const auto restore = qScopeGuard([] { listloading::setBackgroundBytes(-1); });

        e.settings.setAssetDirectory(u"/b"_s);
        e.send(ProjectFolderChanged{});
        // While the read of "/b" runs, the list shows no titles, no error and the loading flag.
        QCOMPARE(e.state, State(ListState{{}, std::nullopt, true}));
        // Create, Save and Open during the read: afterwards the list still loads and the store has
        // no writes.
        e.send(Create{});
        e.send(Save{});
        e.send(Open{0});
        QVERIFY(e.list() && e.list()->loading);
        QVERIFY(e.store.writes.isEmpty());

        // Switching back to "/a" before the read of "/b" lands makes that read stale.
        e.settings.setAssetDirectory(u"/a"_s);
        e.send(ProjectFolderChanged{});
        // Polls the event loop until the read of "/a" finishes.
        QTRY_VERIFY(!e.list()->loading);
        QCOMPARE(e.list()->titles, (QList<QString>{u"a0"_s, u"a1"_s, u"a2"_s}));
        // Gives the stale read of "/b" time to arrive, so the loop below can check that it never
        // reached the screen.
        QTest::qWait(20);
        for (const State &shown : std::as_const(e.shown)) {
            const auto *list = std::get_if<ListState>(&shown);
            QVERIFY(!list || !list->titles.contains(u"b0"_s));
        }
        QCOMPARE(e.list()->titles.size(), 3);
        e.send(Create{});
        // "new 3" shows that the working list holds exactly the three titles of "/a": a created
        // item takes position 3.
        QCOMPARE(e.page()->title, u"new 3"_s);

        // Without the bound, the same list is read at once.
        listloading::setBackgroundBytes(64);
        e.send(ProjectFolderChanged{});
        QCOMPARE(e.state, State(ListState{{u"a0"_s, u"a1"_s, u"a2"_s}, std::nullopt, false}));
    }

    // The list holds three items, so only positions 0 to 2 open a page.
    void opensOnlyAPositionInTheList_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("opened");

        QTest::newRow("first") << 0 << u"a0"_s;
        QTest::newRow("last") << 2 << u"a2"_s;
        QTest::newRow("one past the end") << 3 << QString();
        QTest::newRow("negative") << -1 << QString();
    }
    void opensOnlyAPositionInTheList()
    {
        QFETCH(int, position);
        QFETCH(QString, opened);
        Editor &e = *m_editor;

        e.send(Open{position});

        // A null title in the row means no page is expected.
        if (opened.isNull()) {
            QVERIFY(e.list());
            return;
        }
        QVERIFY(e.page());
        // The first page opened after init gets form revision 1.
        QCOMPARE(*e.page(), (PageState{opened, position, 1}));
    }

    // Create and open act from the list only; each page they show gets a new form revision.
    void pagesAreOpenedFromTheListWithNewRevisions()
    {
        Editor &e = *m_editor;
        // Open{1} shows a1. The following Open and Create arrive on a page, change nothing, and
        // add no item to the working list.
        e.send(Open{1});
        e.send(Open{0});
        e.send(Create{});
        QCOMPARE(*e.page(), (PageState{u"a1"_s, 1, 1}));
        QCOMPARE(e.editor.list().items().size(), 3);

        e.send(Back{});
        e.send(Create{});
        // After Back, Create appends at position 3 with revision 2.
        QCOMPARE(*e.page(), (PageState{u"new 3"_s, 3, 2}));
        e.send(Back{});
        // Back from a created page leaves the new item in the working list, even though nothing
        // was saved.
        QCOMPARE(e.list()->titles, (QList<QString>{u"a0"_s, u"a1"_s, u"a2"_s, u"new 3"_s}));
        e.send(Open{1});
        // Revisions keep counting across pages: 1, then 2, then 3.
        QCOMPARE(e.page()->formRevision, 3);
    }

    // keep replaces an item only at a position inside the list. Rows out of range expect the list
    // unchanged.
    void keepsAPageOnlyWithinTheList_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QList<QString>>("expected");

        QTest::newRow("inside") << 1 << QList<QString>{u"a0"_s, u"kept"_s, u"a2"_s};
        QTest::newRow("one past the end") << 3 << QList<QString>{u"a0"_s, u"a1"_s, u"a2"_s};
        QTest::newRow("negative") << -1 << QList<QString>{u"a0"_s, u"a1"_s, u"a2"_s};
    }
    void keepsAPageOnlyWithinTheList()
    {
        QFETCH(int, position);
        QFETCH(QList<QString>, expected);

        // Called on the editor directly rather than through send.
        m_editor->editor.keep(position, u"kept"_s);

        QCOMPARE(m_editor->editor.list().items(), expected);
    }

    // The old project's list is dropped before the new folder is read, whatever that holds.
    void folderChangeDropsTheOldList_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QList<QString>>("titles");
        QTest::addColumn<bool>("readError");

        QTest::newRow("another list") << u"/b"_s << QList<QString>{u"b0"_s} << false;
        QTest::newRow("no list yet") << u"/empty"_s << QList<QString>() << false;
        // The unreadable row expects an empty list with an error, whereas Load over an unreadable
        // folder keeps the old list.
        QTest::newRow("unreadable list") << u"/broken"_s << QList<QString>() << true;
    }
    void folderChangeDropsTheOldList()
    {
        QFETCH(QString, folder);
        QFETCH(QList<QString>, titles);
        QFETCH(bool, readError);
        Editor &e = *m_editor;
        // A page is open on "/a" when the folder changes. `shown` is cleared so only the change's
        // states are counted.
        e.send(Open{2});
        e.shown.clear();

        e.settings.setAssetDirectory(folder);
        e.send(ProjectFolderChanged{});

        QVERIFY(!e.shown.isEmpty());
        // The first state shown is the empty list, even when the new folder's titles follow right
        // after.
        QCOMPARE(e.shown.constFirst(), State(ListState{}));
        QVERIFY(e.list());
        QCOMPARE(e.list()->titles, titles);
        QCOMPARE(e.list()->readError.has_value(), readError);
        // The working list matches what is shown, so nothing of "/a" remains in it.
        QCOMPARE(e.editor.list().items(), titles);

        // A save writes only the new folder's list, into the new folder.
        e.send(Save{});
        QCOMPARE(e.store.writes.size(), 1);
        QCOMPARE(e.store.writes.constFirst(), (std::pair{folder, titles}));
        // The next form is not taken for the one open before the change.
        e.send(Create{});
        // The page opened before the change took revision 1, so the next page gets 2 instead of
        // starting again.
        QCOMPARE(e.page()->formRevision, 2);
    }

    // A list that cannot be read leaves the working list as it was and says why, until a save
    // replaces the stored list.
    void saveClearsTheReadError_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("errorAfter");

        QTest::newRow("saved") << true << false;
        QTest::newRow("back without saving") << false << true;
    }
    void saveClearsTheReadError()
    {
        QFETCH(bool, save);
        QFETCH(bool, errorAfter);
        Editor &e = *m_editor;
        // Marks "/a" unreadable; the Load that follows keeps the titles already read at init and
        // sets the error.
        e.store.unreadable.insert(u"/a"_s);
        e.send(Load{});
        QCOMPARE(e.list()->titles, (QList<QString>{u"a0"_s, u"a1"_s, u"a2"_s}));
        QCOMPARE(e.list()->readError, std::optional(u"texts/titles.json: not a list"_s));

        e.send(Open{0});
        if (save)
            e.send(Save{});
        // Back after an optional save. Only a save writes, and only a save clears the error.
        e.send(Back{});

        QCOMPARE(e.store.writes.size(), save ? 1 : 0);
        QCOMPARE(e.list()->readError.has_value(), errorAfter);
    }

    // Loading shows the list only on the list page; nothing stored leaves the list as it is.
    void loadShowsTheListOnlyOnTheList_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("onPage");
        QTest::addColumn<QList<QString>>("workingList");
        QTest::addColumn<int>("statesShown");

        const QList<QString> a{u"a0"_s, u"a1"_s, u"a2"_s};
        // Row fields: folder loaded, whether an item page is open, the working list expected
        // after, and how many states are shown. With nothing stored, the list stays a0, a1, a2 and
        // nothing is shown.
        QTest::newRow("list page, stored list") << u"/b"_s << false << QList<QString>{u"b0"_s} << 1;
        QTest::newRow("list page, nothing stored") << u"/empty"_s << false << a << 0;
        QTest::newRow("list page, unreadable") << u"/broken"_s << false << a << 1;
        // On an item page the working list still becomes "/b", but no state is shown because the
        // page stays.
        QTest::newRow("item page, stored list") << u"/b"_s << true << QList<QString>{u"b0"_s} << 0;
    }
    void loadShowsTheListOnlyOnTheList()
    {
        QFETCH(QString, folder);
        QFETCH(bool, onPage);
        QFETCH(QList<QString>, workingList);
        QFETCH(int, statesShown);
        Editor &e = *m_editor;
        if (onPage)
            e.send(Open{0});
        e.shown.clear();

        e.settings.setAssetDirectory(folder);
        e.send(Load{});

        QCOMPARE(e.editor.list().items(), workingList);
        QCOMPARE(e.shown.size(), statesShown);
    }

    void languageRules_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("languagesAfter");
        QTest::addColumn<QString>("selectedAfter");

        // A null QString, which orNone turns into no base or no selection.
        const QString none;
        const QString en = u"en"_s;
        const QStringList enLv{u"en"_s, u"lv"_s};

        // Without a base, removing the selected language moves the selection to the first one
        // left, and removing the last leaves none selected. With a base, the selection goes to the
        // base, and the base itself cannot be removed.
        QTest::newRow("add selects it when none is")
            << none << QStringList() << none << u"add"_s << u"lv"_s << true << QStringList{u"lv"_s}
            << u"lv"_s;
        QTest::newRow("add keeps the selection")
            << none << QStringList{en} << en << u"add"_s << u"lv"_s << true << enLv << en;
        QTest::newRow("add keeps the selection, base")
            << en << QStringList{en} << en << u"add"_s << u"lv"_s << true << enLv << en;
        QTest::newRow("add a present one")
            << none << enLv << en << u"add"_s << u"lv"_s << false << enLv << en;
        QTest::newRow("remove the selected: first left")
            << none << QStringList{u"ru"_s, u"en"_s, u"lv"_s} << u"lv"_s << u"remove"_s << u"lv"_s
            << true << QStringList{u"ru"_s, u"en"_s} << u"ru"_s;
        QTest::newRow("remove another: first left")
            << none << QStringList{u"ru"_s, u"en"_s, u"lv"_s} << u"en"_s << u"remove"_s << u"ru"_s
            << true << QStringList{u"en"_s, u"lv"_s} << u"en"_s;
        QTest::newRow("remove the last: none")
            << none << QStringList{u"lv"_s} << u"lv"_s << u"remove"_s << u"lv"_s << true
            << QStringList() << none;
        QTest::newRow("remove the selected: base")
            << en << QStringList{u"ru"_s, u"lv"_s, u"en"_s} << u"ru"_s << u"remove"_s << u"ru"_s
            << true << QStringList{u"lv"_s, u"en"_s} << en;
        QTest::newRow("remove another: base")
            << en << QStringList{u"lv"_s, u"ru"_s, u"en"_s} << u"ru"_s << u"remove"_s << u"lv"_s
            << true << QStringList{u"ru"_s, u"en"_s} << en;
        QTest::newRow("remove the base")
            << en << enLv << u"lv"_s << u"remove"_s << en << false << enLv << u"lv"_s;
        QTest::newRow("remove en without a base") << none << enLv << u"lv"_s << u"remove"_s << en
                                                  << true << QStringList{u"lv"_s} << u"lv"_s;
        QTest::newRow("remove an absent one")
            << none << enLv << en << u"remove"_s << u"ru"_s << false << enLv << en;
        QTest::newRow("select a present one")
            << none << enLv << en << u"select"_s << u"lv"_s << true << enLv << u"lv"_s;
        QTest::newRow("select an absent one")
            << en << enLv << en << u"select"_s << u"ru"_s << false << enLv << en;
    }
    void languageRules()
    {
        QFETCH(QString, base);
        QFETCH(QStringList, languages);
        QFETCH(QString, selected);
        QFETCH(QString, event);
        QFETCH(QString, tag);
        QFETCH(bool, accepted);
        QFETCH(QStringList, languagesAfter);
        QFETCH(QString, selectedAfter);

        // "add" and "remove" pick those events; any other text becomes a selection request.
        const LanguageEvent language = event == u"add"_s
            ? LanguageEvent(LanguageLocalizationAdded{tag})
            : event == u"remove"_s ? LanguageEvent(LanguageLocalizationRemoved{tag})
                                   : LanguageEvent(ChangeLocalizationRequested{tag});
        // No value means the event was refused.
        const auto next
            = LanguageRules(orNone(base)).apply({languages, orNone(selected)}, language);

        QCOMPARE(next.has_value(), accepted);
        if (next)
            QCOMPARE(*next, (LanguageSelection{languagesAfter, orNone(selectedAfter)}));
    }

    void openingLanguage_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("expected");

        // Picks the first listed language even when the base is listed. The base is used only when
        // there are none, and with no base the result is no value.
        QTest::newRow("first, not the base") << u"en"_s << QStringList{u"lv"_s, u"en"_s} << u"lv"_s;
        QTest::newRow("none: the base") << u"en"_s << QStringList() << u"en"_s;
        QTest::newRow("none without a base") << QString() << QStringList() << QString();
    }
    void openingLanguage()
    {
        QFETCH(QString, base);
        QFETCH(QStringList, languages);
        QFETCH(QString, expected);

        QCOMPARE(LanguageRules(orNone(base)).openingLanguage(languages), orNone(expected));
    }

private:
    // Member order matters: m_editor is destroyed first, while its settings folder in m_data still
    // exists.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<Editor> m_editor;
};

VELKO_TEST_GUILESS_MAIN(WorkingListTest)

} // namespace tst_workinglist
} // namespace

#include "tst_workinglist.moc"
