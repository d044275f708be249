// velko-preview-screenshots OUTPUT_DIR: the guide preview's screens in English and Latvian.
#include "core/complete/constructorinterestingfactmodulemodel.h"
#include "core/complete/constructorparagraphmodulemodel.h"
#include "core/complete/constructorphotomodulemodel.h"
#include "core/complete/constructorquizmodulemodel.h"
#include "generatedpluginregistrant.h"
#include "app/guide/guidescrollpage.h"
#include "core/l10n/s.h"
#include "core/platform/pluginregistry.h"
#include "app/renderer/renderer.h"
#include "app/theme/theme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <cstdio>

using namespace velko;

namespace {

// Output folder taken from the first argument in main and used by save for every picture.
QString g_output;

// Decodes a UTF-8 literal, so the Latvian and Cyrillic text below keeps its letters.
QString str(const char *text)
{
    return QString::fromUtf8(text);
}

// A simple painted scene: sky, sun and a row of gabled houses, so the fades show on a picture.
void paintScene(const QString &path, QSize size, QColor sky, QColor ground)
{
    // Paints a vertical sky gradient and a sun three quarters across and a quarter down, with a
    // radius of 9% of the height. Six houses follow, then a ground strip over the bottom 8%.
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient air(0, 0, 0, size.height());
    air.setColorAt(0, sky.lighter(140));
    air.setColorAt(1, sky);
    p.fillRect(image.rect(), air);
    p.setBrush(QColor(0xFF, 0xE0, 0x80));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(size.width() * 0.75, size.height() * 0.25), size.height() * 0.09,
        size.height() * 0.09);
    const int houses = 6;
    const double w = size.width() / double(houses);
    for (int i = 0; i < houses; ++i) {
        // (i * 7) % 3 cycles 0, 1, 2, so the heights repeat 35%, 43% and 51% of the image; for i =
        // 1, 7 % 3 = 1 gives 0.43.
        const double h = size.height() * (0.35 + 0.08 * ((i * 7) % 3));
        const double top = size.height() - h;
        QPainterPath house;
        // Each house is inset 4 pixels on both sides of its slot, and the gable peak rises 0.45 of
        // the slot width above the wall top.
        house.moveTo(i * w + 4, size.height());
        house.lineTo(i * w + 4, top);
        house.lineTo(i * w + w / 2, top - w * 0.45);
        house.lineTo((i + 1) * w - 4, top);
        house.lineTo((i + 1) * w - 4, size.height());
        p.setBrush(QColor::fromHsv((20 + i * 40) % 360, 120, 200));
        p.drawPath(house);
        p.setBrush(QColor(0x40, 0x30, 0x20));
        // Three windows per house, each 40% of the slot wide and centred. They start 20 pixels
        // below the wall top and are spaced a quarter of the house height apart.
        for (int row = 0; row < 3; ++row)
            p.drawRect(QRectF(i * w + w * 0.3, top + 20 + row * h / 4, w * 0.4, h / 8));
    }
    p.fillRect(QRectF(0, size.height() * 0.92, size.width(), size.height() * 0.08), ground);
    p.end();
    // The image format follows the suffix of path.
    image.save(path);
}

// A route plan: corridors and a dot, portrait.
void paintPlan(const QString &path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xF2, 0xEE, 0xE4));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 8));
    // Five rooms alternate between x = 40 and x = 220 and step down 180 pixels each. The last ends
    // at y = 930, inside the 1000-pixel height.
    for (int i = 0; i < 5; ++i)
        p.drawRect(QRect(40 + (i % 2) * 180, 60 + i * 180, 160, 150));
    p.setPen(QPen(QColor(0xD0, 0x30, 0x30), 12, Qt::DashLine));
    p.drawLine(120, 900, 300, 200);
    p.end();
    image.save(path);
}

void writeWav(const QString &path, int seconds)
{
    // Writes 16-bit mono PCM at 8 kHz: a 330 Hz sine at amplitude 2000, each sample stored low
    // byte first. For 185 seconds the data is 8000 × 2 × 185 = 2,960,000 bytes.
    const quint32 rate = 8000;
    QByteArray data(int(rate * seconds * 2), 0);
    for (quint32 i = 0; i < rate * seconds; ++i) {
        const qint16 s = qint16(2000 * std::sin(2 * M_PI * 330 * i / rate));
        data[int(2 * i)] = char(s & 0xff);
        data[int(2 * i + 1)] = char((s >> 8) & 0xff);
    }
    QByteArray out("RIFF");
    const auto u32 = [&out](quint32 v) {
        v = qToLittleEndian(v);
        out.append(reinterpret_cast<const char *>(&v), 4);
    };
    const auto u16 = [&out](quint16 v) {
        v = qToLittleEndian(v);
        out.append(reinterpret_cast<const char *>(&v), 2);
    };
    // The RIFF size counts all bytes after this field: the WAVE tag (4), the fmt chunk with its
    // header (24) and the data chunk header (8), 36 in all, plus the samples.
    u32(36 + quint32(data.size()));
    out.append("WAVEfmt ");
    // A 16-byte fmt chunk follows: format 1 (PCM), one channel, the sample rate, a byte rate of
    // two bytes per sample, block alignment 2 and 16 bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.append("data");
    u32(quint32(data.size()));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(out + data);
}

// Pairs an English and a Latvian localization, in that order, for the models below.
template <typename T> QList<Localization<T>> both(T en, T lv)
{
    return {{QStringLiteral("en"), std::move(en)}, {QStringLiteral("lv"), std::move(lv)}};
}

// One exhibit with a paragraph, a photo, and three interesting facts of the fact, question and
// loupe types. A quiz with three answers comes last, its first answer marked. Paths start with a
// slash and name files that main paints or writes into the temporary project.
ConstructorCompleteExhibitModel exhibit()
{
    ModuleModels modules;
    modules << std::make_shared<ConstructorParagraphModuleModel>(
        both<LocFieldsParagraphModuleModel>(
            {str("The guild"),
                str("For six centuries the merchants of Riga met in this hall to "
                    "trade, feast and settle their disputes.")},
            {str("Ģilde"),
                str("Sešus gadsimtus Rīgas tirgotāji šajā zālē tirgojās, svinēja un "
                    "kārtoja savus strīdus.")}));
    modules << std::make_shared<ConstructorPhotoModuleModel>(QStringLiteral("/images/hall.png"),
        both<LocFieldsPhotoModuleModel>({str("The great hall")}, {str("Lielā zāle")}));
    modules << std::make_shared<ConstructorInterestingFactModuleModel>(InterestingFactType::fact,
        both<LocFieldsInterestingFactModuleModel>(
            {str("Did you know?"), str("The hall was first built in 1330.")},
            {str("Vai zinājāt?"), str("Zāle pirmo reizi celta 1330. gadā.")}));
    // The question and loupe entries carry no title, only text.
    modules << std::make_shared<ConstructorInterestingFactModuleModel>(
        InterestingFactType::question,
        both<LocFieldsInterestingFactModuleModel>({std::nullopt, str("Who carved the oak doors?")},
            {std::nullopt, str("Kas izgrieza ozolkoka durvis?")}));
    modules << std::make_shared<ConstructorInterestingFactModuleModel>(InterestingFactType::loupe,
        both<LocFieldsInterestingFactModuleModel>(
            {std::nullopt, str("Look for the guild's coat of arms above the door.")},
            {std::nullopt, str("Meklējiet ģildes ģerboni virs durvīm.")}));
    modules << std::make_shared<ConstructorQuizModuleModel>(both<LocFieldsQuizModuleModel>(
        {str("When was the hall first built?"), {str("1330"), str("1530"), str("1730")}, 0},
        {str("Kad zāle pirmo reizi celta?"), {str("1330"), str("1530"), str("1730")}, 0}));
    return ConstructorCompleteExhibitModel(QStringLiteral("/images/guild.png"),
        both<LocFieldsExhibitModel>(
            {str("Great Guild"), str("Merchants' house, 14th century"),
                str("The Great Guild united the German merchants of Riga. Its hall is one of the "
                    "oldest public rooms of the city."),
                QStringLiteral("/audio/en.wav"), str("12")},
            {str("Lielā ģilde"), str("Tirgotāju nams, 14. gadsimts"),
                str("Lielā ģilde apvienoja Rīgas vācu tirgotājus. Tās zāle ir viena no pilsētas "
                    "vecākajām sabiedriskajām telpām."),
                QStringLiteral("/audio/lv.wav"), str("12")}),
        modules);
}

void save(QWidget &window, const QString &name)
{
    // Waits 400 ms so pending layout and painting finish before the grab. The path goes to stdout
    // on success and a message to stderr otherwise; neither changes the exit code.
    QTest::qWait(400);
    const QString path = QDir(g_output).filePath(name + QStringLiteral(".png"));
    if (window.grab().save(path))
        std::printf("%s\n", qPrintable(path));
    else
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
}

} // namespace

int main(int argc, char *argv[])
{
    // Set before QApplication is built, since the platform plugin is chosen then; the offscreen
    // one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The check comes after QApplication, which removes the Qt options it recognises from argv and
    // lowers argc.
    if (argc < 2) {
        std::fprintf(stderr, "usage: velko-preview-screenshots OUTPUT_DIR\n");
        return 2;
    }
    g_output = QString::fromLocal8Bit(argv[1]);
    // Nested folders are created as needed. A failure here shows up as the per-file messages from
    // save.
    QDir().mkpath(g_output);
    Theme::apply(app);

    // The sample project lives only until main returns, when the temporary folder is removed.
    QTemporaryDir project;
    QDir(project.path()).mkpath(QStringLiteral("images"));
    QDir(project.path()).mkpath(QStringLiteral("audio"));
    paintScene(project.filePath(QStringLiteral("images/museum.png")), QSize(1600, 900),
        QColor(0x3A, 0x6E, 0xA5), QColor(0x50, 0x50, 0x50));
    paintScene(project.filePath(QStringLiteral("images/tour.png")), QSize(1600, 900),
        QColor(0xC8, 0x70, 0x40), QColor(0x40, 0x60, 0x30));
    paintScene(project.filePath(QStringLiteral("images/guild.png")), QSize(1200, 1300),
        QColor(0x5A, 0x8E, 0xC5), QColor(0x60, 0x50, 0x40));
    paintScene(project.filePath(QStringLiteral("images/hall.png")), QSize(1200, 1300),
        QColor(0x80, 0x50, 0x90), QColor(0x30, 0x30, 0x30));
    paintPlan(project.filePath(QStringLiteral("images/plan.png")), QSize(540, 1000));
    writeWav(project.filePath(QStringLiteral("audio/en.wav")), 185);
    writeWav(project.filePath(QStringLiteral("audio/lv.wav")), 172);

    // The registry is filled by registerGeneratedPlugins before each renderer receives it through
    // setMessenger.
    PluginRegistry registry;
    registerGeneratedPlugins(registry);

    // The museum and excursion names include a third language that the loop below never selects,
    // since only en and lv are rendered.
    const ConstructorCompleteMuseumModel museum(7, QString(30, QLatin1Char('k')),
        QStringLiteral("/images/museum.png"), Location{56.95, 24.1},
        {{QStringLiteral("en"), {str("Riga History Museum")}},
            {QStringLiteral("lv"), {str("Rīgas vēstures muzejs")}},
            {QStringLiteral("ru"), {str("Музей истории Риги")}}});
    const ConstructorCompleteExcursionModel excursion(std::chrono::minutes(90),
        QStringLiteral("/images/tour.png"),
        std::make_shared<const ChildFriendly>(ChildFriendly{6, 12}), 3,
        {{QStringLiteral("en"), {str("Old Town walk")}},
            {QStringLiteral("lv"), {str("Vecrīgas pastaiga")}},
            {QStringLiteral("de"), {str("Altstadtspaziergang")}}},
        {});
    const ConstructorCompleteRouteModel route(QStringLiteral("/images/plan.png"),
        {{QStringLiteral("en"), {str("Go up the stairs and turn left to the great hall")}},
            {QStringLiteral("lv"),
                {str("Kāpiet augšā pa kāpnēm un pagriezieties pa kreisi uz lielo "
                     "zāli")}}});

    // Each language gets a fresh window and renderer after S::load has switched the interface
    // strings, so nothing carries over from the previous pass. The renderer is a child of the
    // window and is deleted with it.
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("lv")}) {
        S::load(language);
        QWidget window;
        window.setObjectName(QStringLiteral("previewWindow"));
        auto *renderer = new Renderer(&window);
        renderer->setMessenger(&registry);
        window.resize(420, 747);
        // Geometry is set before show, so the first grab already has the final 420 × 747 size.
        renderer->setGeometry(window.rect());
        window.show();
        QTest::qWait(100);
        save(window, QStringLiteral("preview-initial-") + language);
        renderer->showState(RenderMuseum{{museum, language}}, project.path());
        save(window, QStringLiteral("preview-museum-") + language);
        renderer->showState(RenderExcursion{{excursion, language}}, project.path());
        save(window, QStringLiteral("preview-excursion-") + language);
        renderer->showState(RenderExhibit{{exhibit(), language}}, project.path());
        // The exhibit screen gets 600 ms more on top of save's own 400, a full second in all.
        QTest::qWait(600);
        save(window, QStringLiteral("preview-exhibit-") + language);
        // The cast relies on the exhibit state being shown as a GuideScrollPage. The bar then
        // moves to 45% of its range, for example 900 of 2000, for the modules, and then to the end
        // for the quiz.
        auto *page = qobject_cast<GuideScrollPage *>(renderer->screenContent());
        QScrollBar *bar = page->scrollArea()->verticalScrollBar();
        bar->setValue(bar->maximum() * 45 / 100);
        save(window, QStringLiteral("preview-exhibit-modules-") + language);
        bar->setValue(bar->maximum());
        save(window, QStringLiteral("preview-exhibit-quiz-") + language);
        renderer->showState(RenderRoute{{route, language}}, project.path());
        save(window, QStringLiteral("preview-route-") + language);
    }
    // The exit status is 0 even when some pictures could not be written; those show up only on
    // stderr.
    return 0;
}
