// The search field above the exhibit list, in a whole offscreen window: typing a word into it
// over a list of 2,000 exhibits with photos and titles in four languages, then Escape. Each
// keystroke is timed from the key press to the list painted again; the slowest one of the word
// is the figure (the median of three runs). The anchor
// is Qt's own filtered list (QSortFilterProxyModel under a QListView) over the same items' folded
// texts, typed into the same way in a window of the same size.
//
//   bench_listsearch [exhibits=2000] [word=cesu]

#include "appfixture.h"
#include "editordriver.h"

#include "app/cards/cardgrid.h"
#include "app/cards/constructorcard.h"
#include "app/editor/listsearchfield.h"
#include "app/exhibit/constructorexhibitpage.h"
#include "core/documents/constructorpartialexhibitmodel.h"
#include "core/utils/searchmatcher.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QScrollArea>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

namespace {

// The texts of exhibit i: alias, number and a title per language.
struct Texts
{
    QString alias;
    QString number;
    QList<std::pair<QString, QString>> titles;
};

Texts textsOf(int i)
{
    static const QStringList places{u"Cēsu"_s, u"Rīgas"_s, u"Siguldas"_s, u"Kuldīgas"_s,
        u"Ventspils"_s, u"Jūrmalas"_s, u"Daugavpils"_s, u"Liepājas"_s, u"Valmieras"_s, u"Ērgļu"_s,
        u"Tukuma"_s};
    static const QStringList things{u"vāze"_s, u"monēta"_s, u"glezna"_s, u"krūze"_s, u"zobens"_s,
        u"karte"_s, u"grāmata"_s, u"sakta"_s, u"josta"_s, u"lāde"_s, u"ķivere"_s, u"šķīvis"_s,
        u"gredzens"_s};
    static const QStringList english{u"vase"_s, u"coin"_s, u"painting"_s, u"jug"_s, u"sword"_s,
        u"map"_s, u"book"_s, u"brooch"_s, u"belt"_s, u"chest"_s, u"helmet"_s, u"plate"_s,
        u"ring"_s};
    static const QStringList russian{u"Ваза"_s, u"Монета"_s, u"Картина"_s, u"Кувшин"_s, u"Меч"_s,
        u"Карта"_s, u"Книга"_s, u"Фибула"_s, u"Пояс"_s, u"Сундук"_s, u"Шлем"_s, u"Тарелка"_s,
        u"Кольцо"_s};
    static const QStringList german{u"Vase"_s, u"Münze"_s, u"Gemälde"_s, u"Krug"_s, u"Schwert"_s,
        u"Karte"_s, u"Buch"_s, u"Fibel"_s, u"Gürtel"_s, u"Truhe"_s, u"Helm"_s, u"Teller"_s,
        u"Ring"_s};
    const QString place = places.at(i % places.size());
    const int thing = (i / places.size()) % things.size();
    Texts texts;
    texts.alias = place + u' ' + things.at(thing) + u" #"_s + QString::number(i);
    texts.number = QString::number(1000 + i);
    texts.titles = {{u"lv"_s, place + u' ' + things.at(thing)},
        {u"en"_s, u"A "_s + english.at(thing) + u" from the collection"_s},
        {u"ru"_s, russian.at(thing) + u" из собрания"_s},
        {u"de"_s, german.at(thing) + u" aus der Sammlung"_s}};
    return texts;
}

void writeProject(const QString &folder, int count)
{
    QDir().mkpath(folder + u"/photos"_s);
    QList<ConstructorPartialExhibitModel> exhibits;
    for (int i = 0; i < count; ++i) {
        QImage photo(480, 320, QImage::Format_RGB32);
        photo.fill(QColor::fromHsv((i * 37) % 360, 120, 200));
        QPainter(&photo).drawText(photo.rect(), Qt::AlignCenter, QString::number(i));
        photo.save(folder + u"/photos/%1.jpg"_s.arg(i), "JPG", 85);
        const Texts texts = textsOf(i);
        FormFields values{{u"ExhibitAlias"_s, texts.alias},
            {u"ExhibitPhoto"_s, u"/photos/%1.jpg"_s.arg(i)}, {u"ExhibitNumber"_s, texts.number}};
        QStringList languages;
        for (const auto &[language, title] : texts.titles) {
            values.insert(u"ExhibitTitle "_s + language, title);
            values.insert(
                u"ExhibitDescription "_s + language, u"About the exhibit. "_s.repeated(20));
            languages << language;
        }
        exhibits << ConstructorPartialExhibitModel(languages, values, {}, {});
    }
    QDir().mkpath(folder + u"/texts"_s);
    QFile file(folder + u"/texts/exhibits.json"_s);
    file.open(QIODevice::WriteOnly);
    file.write(ConstructorPartialExhibitModel::listToJson(exhibits));
}

// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Presses the key in the field and processes events until the widget has painted again (a few
// rounds at most: a key that changes nothing shown paints nothing); the milliseconds that took.
// A null key is Escape; a field that does not clear on Escape is cleared as its clear button
// would.
double keystroke(QLineEdit *field, QWidget *painted, QChar key)
{
    PaintCounter counter(painted);
    QElapsedTimer clock;
    clock.start();
    if (!key.isNull())
        QTest::keyClick(field, key.toLatin1());
    else if (qobject_cast<ListSearchField *>(field))
        QTest::keyClick(field, Qt::Key_Escape);
    else
        field->clear();
    for (int round = 0; round < 4 && counter.paints == 0; ++round)
        QCoreApplication::processEvents();
    return clock.nsecsElapsed() / 1e6;
}

// Types the word and then Escape; the slowest keystroke of the word.
double typeWord(const char *who, QLineEdit *field, QWidget *painted, const QString &word,
    const std::function<int()> &shownCount)
{
    double slowest = 0;
    for (const QChar key : word) {
        const double ms = keystroke(field, painted, key);
        slowest = std::max(slowest, ms);
        std::printf("%-10s '%c'   %7.2f ms   %5d shown\n", who, key.toLatin1(), ms, shownCount());
    }
    const double clearing = keystroke(field, painted, QChar());
    std::printf("%-10s Esc   %7.2f ms   %5d shown\n", who, clearing, shownCount());
    return slowest;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// The anchor: a filtered list of Qt's own over the same texts.
double anchor(const QStringList &texts, const QString &word, QSize size)
{
    QWidget window;
    window.resize(size);
    auto *column = new QVBoxLayout(&window);
    auto *field = new QLineEdit;
    auto *view = new QListView;
    column->addWidget(field);
    column->addWidget(view);
    QStringListModel model(texts);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    view->setModel(&proxy);
    QObject::connect(
        field, &QLineEdit::textChanged, &proxy, &QSortFilterProxyModel::setFilterFixedString);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "the anchor's window was not shown\n");
    QTest::qWait(100);
    QList<double> runs;
    for (int run = 0; run < 3; ++run) {
        runs << typeWord(
            "anchor", field, view->viewport(), word, [&proxy] { return int(proxy.rowCount()); });
    }
    return median(runs);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    const QString word = argc > 2 ? QString::fromLocal8Bit(argv[2]) : u"cesu"_s;

    QTemporaryDir project;
    writeProject(project.path(), count);
    std::printf("%d exhibits with photos and titles in four languages; typing \"%s\"\n", count,
        qPrintable(word));

    const QSize windowSize(1600, 900);
    double slowest = 0;
    QSize listSize;
    QStringList folded;
    {
        AppFixture app({{u"ASSET_DIRECTORY"_s, project.path()}}, windowSize);
        auto *page = qobject_cast<ConstructorExhibitPage *>(openEditorTab(app, ExhibitsTab));
        CardGrid *grid = page->list();
        if (!QTest::qWaitFor(
                [&] { return grid->isFilled() && grid->cardCount() == count; }, 120000)) {
            std::fprintf(stderr, "the list did not fill\n");
            return 1;
        }
        const bool pictures = QTest::qWaitFor(
            [&] {
                // Cards read their photos when shown.
                for (int i = 0; i < count; ++i) {
                    auto *card = qobject_cast<ConstructorCard *>(grid->card(i));
                    if (card->isVisible() && !card->showsPicture())
                        return false;
                }
                return true;
            },
            120000);
        if (!pictures)
            std::fprintf(stderr, "not every photo was shown\n");
        QTest::qWait(200);
        listSize = grid->size();
        QWidget *painted = grid->findChild<QScrollArea *>()->widget();
        ListSearchField *field = page->searchField();
        field->setFocus();
        const auto shown = [grid] { return grid->matchCount(); };
        QList<double> runs;
        for (int run = 0; run < 3; ++run)
            runs << typeWord("velko", field, painted, word, shown);
        slowest = median(runs);
    }
    for (int i = 0; i < count; ++i) {
        const Texts texts = textsOf(i);
        QStringList keys{texts.alias, texts.number};
        for (const auto &[language, title] : texts.titles)
            keys << title;
        folded << SearchMatcher::foldAll(keys);
    }
    const double anchorMs = anchor(folded, word, listSize);
    std::printf("slowest keystroke: %.1f ms; anchor %.1f ms\n", slowest, anchorMs);
    std::printf("BENCHROW\t8b\tExhibit list of %d: slowest keystroke typing a word into its "
                "search field, key press to list painted\t%.1f ms\tQSortFilterProxyModel and "
                "QListView over the same texts: %.1f ms\t%.2f×\t≤ 16 ms\t%s\n",
        count, slowest, anchorMs, slowest / anchorMs, slowest <= 16 ? "yes" : "no");
    return 0;
}
