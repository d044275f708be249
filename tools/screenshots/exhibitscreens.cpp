/*
 * Writes a sample project whose exhibits.json holds four exhibits. The first is a full bilingual
 * one with photo, paragraph, fact and quiz modules; two others have only a photo, and the last is
 * default-built. For English and then Russian, it captures the exhibit list, the list filtered by
 * a search, and the first exhibit's editor scrolled to its modules. The module dialog with the
 * paragraph kind chosen is captured last. The page is driven through its ExhibitBloc and widget
 * accessors, with short waits so queued work finishes before each capture.
 */
#include "exhibitscreens.h"

#include "screenshotwindow.h"

#include "app/widgets/dialogframe.h"
#include "core/documents/constructorpartialexhibitmodel.h"
#include "app/editor/listsearchfield.h"
#include "app/exhibit/additionalmoduledialog.h"
#include "app/exhibit/additionalmoduleslist.h"
#include "app/exhibit/constructorexhibitpage.h"
#include "core/exhibit/exhibitbloc.h"
#include "app/exhibit/exhibitform.h"
#include "app/exhibit/moduleform.h"
#include "app/root/appcontext.h"
#include "app/root/velkoconstructor.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

using namespace velko;
using namespace Qt::StringLiterals;

namespace {

// Index of the exhibits tab passed to openTab.
constexpr int kExhibitsTab = 3;

QImage photo(const QColor &sky, const QColor &ground, const QString &label)
{
    // A 1000 × 400 picture: sky over the top 250 rows, ground below and a dark block in the
    // middle. The label is drawn in 48-pixel white text, centred in the bottom 100 rows.
    QImage image(1000, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 1000, 250, sky);
    painter.fillRect(0, 250, 1000, 150, ground);
    painter.setBrush(QColor(0x5A, 0x4A, 0x3A));
    painter.setPen(Qt::NoPen);
    painter.drawRect(420, 80, 160, 220);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(48);
    painter.setFont(font);
    painter.drawText(QRect(0, 300, 1000, 100), Qt::AlignCenter, label);
    return image;
}

// Wraps a module kind and its form fields in a shared pointer to a const partial module.
PartialModulePtr module(AdditionalModuleKind kind, const FormFields &values)
{
    return std::make_shared<const ConstructorPartialAdditionalModuleModel>(kind, values);
}

void writeExhibitProject(const QString &folder)
{
    QDir(folder).mkpath(u"exhibits"_s);
    QDir(folder).mkpath(u"texts"_s);
    QDir(folder).mkpath(u"audio"_s);
    photo(QColor(0x7F, 0xA8, 0xD0), QColor(0x6B, 0x8E, 0x4E), u"Tower clock"_s)
        .save(QDir(folder).filePath(u"exhibits/clock.jpg"_s));
    photo(QColor(0xD9, 0xB8, 0x8F), QColor(0x8C, 0x6A, 0x4A), u"Weathercock"_s)
        .save(QDir(folder).filePath(u"exhibits/cock.jpg"_s));
    photo(QColor(0x44, 0x55, 0x77), QColor(0x33, 0x33, 0x33), u"Organ"_s)
        .save(QDir(folder).filePath(u"exhibits/organ.jpg"_s));
    const QStringList languages = {u"en"_s, u"ru"_s};
    // Field keys end with a language code, so each language gets its own text and its own quiz
    // answer index, here 1 in both. The fact module is of the loupe type.
    const QList<PartialModulePtr> modules = {
        module(AdditionalModuleKind::photo,
            {{u"ImagePath"_s, u"/exhibits/cock.jpg"_s},
                {u"ImageTitle en"_s, u"The weathercock of 1652"_s},
                {u"ImageTitle ru"_s, u"Флюгер 1652 года"_s}}),
        module(AdditionalModuleKind::paragraph,
            {{u"ParagraphTitle en"_s, u"History"_s},
                {u"ParagrapText en"_s, u"The clock was made in 1890 by a Riga workshop."_s},
                {u"ParagraphTitle ru"_s, u"История"_s},
                {u"ParagrapText ru"_s, u"Часы изготовлены в 1890 году в рижской мастерской."_s}}),
        module(AdditionalModuleKind::fact,
            {{u"InterestingFactType"_s, InterestingFactType::loupe},
                {u"InterestingFactTitle en"_s, u"Did you know?"_s},
                {u"InterestingFactText en"_s, u"It has stopped only twice."_s},
                {u"InterestingFactTitle ru"_s, u"А вы знали?"_s},
                {u"InterestingFactText ru"_s, u"Они останавливались лишь дважды."_s}}),
        module(AdditionalModuleKind::quiz,
            {{u"QuizQuestion en"_s, u"How old is the clock?"_s},
                {u"QuizAnswer 0 en"_s, u"About 50 years"_s},
                {u"QuizAnswer 1 en"_s, u"About 130 years"_s},
                {u"QuizAnswer 2 en"_s, u"About 300 years"_s}, {u"QuizCorrectAnswer en"_s, 1},
                {u"QuizQuestion ru"_s, u"Сколько лет часам?"_s},
                {u"QuizAnswer 0 ru"_s, u"Около 50 лет"_s},
                {u"QuizAnswer 1 ru"_s, u"Около 130 лет"_s},
                {u"QuizAnswer 2 ru"_s, u"Около 300 лет"_s}, {u"QuizCorrectAnswer ru"_s, 1}})};
    // Only the first exhibit has en and ru. Its modulesOrder of 0 to 3 lists every module above in
    // order. The next two are English-only, with just an alias and a photo, and the last is
    // default-constructed.
    const QList<ConstructorPartialExhibitModel> exhibits = {
        ConstructorPartialExhibitModel(languages,
            {{u"ExhibitAlias"_s, u"Tower clock"_s}, {u"ExhibitPhoto"_s, u"/exhibits/clock.jpg"_s},
                {u"ExhibitAudioPath en"_s, u"/audio/clock-en.mp3"_s},
                {u"ExhibitAudioPath ru"_s, u"/audio/clock-ru.mp3"_s},
                {u"ExhibitTitle en"_s, u"Tower clock"_s},
                {u"ExhibitTitle ru"_s, u"Башенные часы"_s}, {u"ExhibitNumber"_s, u"12a"_s},
                {u"ExhibitSubtitle en"_s, u"Riga, 1890"_s},
                {u"ExhibitSubtitle ru"_s, u"Рига, 1890"_s},
                {u"ExhibitDescription en"_s, u"The clock of the cathedral tower, brass and oak."_s},
                {u"ExhibitDescription ru"_s, u"Часы соборной башни, латунь и дуб."_s}},
            modules, {0, 1, 2, 3}),
        ConstructorPartialExhibitModel({u"en"_s},
            {{u"ExhibitAlias"_s, u"Weathercock"_s}, {u"ExhibitPhoto"_s, u"/exhibits/cock.jpg"_s}},
            {}, {}),
        ConstructorPartialExhibitModel({u"en"_s},
            {{u"ExhibitAlias"_s, u"Organ"_s}, {u"ExhibitPhoto"_s, u"/exhibits/organ.jpg"_s}}, {},
            {}),
        ConstructorPartialExhibitModel()};
    QFile file(QDir(folder).filePath(u"texts/exhibits.json"_s));
    file.open(QIODevice::WriteOnly);
    // The whole list is serialised by listToJson into texts/exhibits.json.
    file.write(ConstructorPartialExhibitModel::listToJson(exhibits));
}

} // namespace

void exhibitScreens(const QString &outputDir, const QString &projectFolder)
{
    // The project is written once into the caller's folder and reused by both languages.
    writeExhibitProject(projectFolder);
    for (const QString &language : {u"en"_s, u"ru"_s}) {
        ScreenshotWindow window(language, projectFolder);
        VelkoConstructor &root = window.root();
        // If the tab holds no exhibit page, no picture is taken for any remaining language.
        auto *page = qobject_cast<ConstructorExhibitPage *>(window.openTab(kExhibitsTab, 0));
        if (!page)
            return;
        // 600 ms lets the list fill before the capture.
        window.save(outputDir, u"exhibit-list-"_s + language, 600);
        // The list found by a part of two aliases.
        page->searchField()->setText(u"ock"_s);
        window.save(outputDir, u"exhibit-list-search-"_s + language, 200);
        // The filter is cleared so the later captures start from the full list.
        page->searchField()->clear();

        // The first exhibit is opened and the editor is then switched to this pass's language, so
        // the ru pass shows the Russian fields.
        AppContext::of(page).exhibitBloc().add(OpenExhibitRequested{0});
        AppContext::of(page).exhibitBloc().add(ChangeLocalizationRequested{language});
        QTest::qWait(300);
        // The quiz open, the rest folded, scrolled so the module list shows.
        for (int i = 0; i < page->modulesList()->count(); ++i)
            page->modulesList()->moduleForm(i)->setExpanded(i == 3);
        page->design();
        QTest::qWait(300);
        QWidget *divider = page->exhibitForm()->findChild<QWidget *>(u"additionalModulesDivider"_s);
        // The divider is found by object name. The scroll leaves it 40 pixels below the top of the
        // visible form.
        page->exhibitForm()->verticalScrollBar()->setValue(divider->y() - 40);
        QTest::qWait(200);
        window.save(outputDir, u"exhibit-page-"_s + language, 0);

        page->openModuleDialog();
        QTest::qWait(300);
        // The dialog is searched among the root window's children; if none is found, the capture
        // is skipped.
        if (auto *dialog = root.findChild<AdditionalModuleDialog *>()) {
            // Selecting the paragraph kind makes the captured dialog show a choice.
            dialog->select(AdditionalModuleKind::paragraph);
            QTest::qWait(100);
            savePicture(dialog->renderOverWindow(), outputDir, u"module-dialog-"_s + language);
            // Rejecting closes the dialog without adding a module.
            dialog->reject();
        }
        QTest::qWait(100);
    }
}
