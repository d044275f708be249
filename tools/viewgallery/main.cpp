// viewgallery <output folder>
//
// Builds the application root in a temporary data folder with a made-up project, puts the
// shared editor views into a tab of the main frame, and saves what the author would see as PNG
// files. Run it with QT_QPA_PLATFORM=offscreen.

#include "app/cards/constructorcard.h"
#include "app/editor/createfabwrapper.h"
#include "app/editor/deleteconfirmationdialog.h"
#include "app/form/fieldsspacer.h"
#include "app/pickers/formbuilderimagepickerfield.h"
#include "app/editor/languagedialog.h"
#include "app/editor/localizationscaffold.h"
#include "app/widgets/reorderableexpansiontile.h"
#include "app/widgets/reorderablelist.h"
#include "app/widgets/reorderabletile.h"
#include "app/form/section.h"
#include "core/form/formmodel.h"
#include "app/form/formtextfield.h"
#include "core/form/validators.h"
#include "app/frame/velkoconstructorframe.h"
#include "core/l10n/s.h"
#include "core/platform/binarymessenger.h"
#include "core/platform/standarddirectories.h"
#include "app/root/appcontext.h"
#include "app/root/velkoconstructor.h"
#include "core/settings/constructorsettingsrepository.h"
#include "core/settings/settingsbloc.h"
#include "core/settings/settingsbox.h"

#include <QApplication>
#include <QCborMap>
#include <QCborValue>
#include <QDir>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVBoxLayout>

using namespace velko;

namespace {

// Serves the standard-directories channel from one folder, as the host does.
class FolderMessenger : public BinaryMessenger
{
public:
    // Holds the folder path that the messenger returns to the root.
    explicit FolderMessenger(QString folder)
        : m_folder(std::move(folder))
    { }

    QByteArray send(const QString &channel, const QByteArray &message) override
    {
        QCborMap reply;
        // A reply needs both the standard-directories channel and a CBOR message whose "method" is
        // kApplicationSupport. Any other message gets an empty map.
        if (channel == StandardDirectories::kChannel
            && QCborValue::fromCbor(message).toMap().value(QStringLiteral("method")).toString()
                == StandardDirectories::kApplicationSupport)
            reply.insert(QStringLiteral("result"), m_folder);
        return reply.toCborValue().toCbor();
    }

private:
    QString m_folder;
};

void settle(int ms = 300)
{
    // Events are pumped in slices of up to 20 ms until the time is up. For example, settle(300)
    // runs roughly fifteen rounds. This waits without QtTest.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A plan-like picture for a route card.
void makePicture(const QString &path, const QColor &from, const QColor &to)
{
    // The image is a 1200×480 diagonal gradient with a translucent white frame split into three
    // rooms and a red dot at (820, 300), enough to look like a floor plan on a card.
    QImage image(1200, 480, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 1200, 480);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 160), 10));
    painter.drawRect(80, 60, 1040, 360);
    painter.drawLine(600, 60, 600, 420);
    painter.drawLine(80, 240, 600, 240);
    painter.setBrush(QColor(0xD7, 0x0D, 0x0D));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(820, 300), 28, 28);
    painter.end();
    image.save(path);
}

class Gallery
{
public:
    // Only a reference to the root is kept, so the root must outlive the Gallery. main builds both
    // on its own stack, which guarantees this.
    Gallery(VelkoConstructor &root, QString project, QString output)
        : m_root(root)
        , m_project(std::move(project))
        , m_output(std::move(output))
    { }

    // Puts the page in place of the frame's tab at that index (1 museum, 3 exhibits, 4 routes).
    void show(QWidget *page, int tab)
    {
        // The old tab's title is kept for the new page. removeTab does not delete the widget, so
        // the old page is scheduled for deletion. The new page is inserted at the same index and
        // made current.
        QTabWidget *tabs = m_root.frame()->tabs();
        const QString title = tabs->tabText(tab);
        QWidget *old = tabs->widget(tab);
        tabs->removeTab(tab);
        old->deleteLater();
        tabs->insertTab(tab, page, title);
        tabs->setCurrentIndex(tab);
        settle(600);
    }

    void save(const QString &name, const QImage &image)
    {
        // Callers pass names that already end in .png. Unlike savePicture, a failed save here is
        // not reported.
        const QString path = QDir(m_output).filePath(name);
        image.save(path);
        QTextStream(stdout) << path << '\n';
    }

    void saveWindow(const QString &name) { save(name, m_root.grab().toImage()); }

    QWidget *museumForm(FormModel *form)
    {
        // Builds the museum form inside a scroll area. Fields with validatedAtOnce check the
        // values preset in museumPage as soon as they are built, which is what the form-errors
        // picture is meant to show.
        auto *body = new QScrollArea;
        body->setWidgetResizable(true);
        auto *column = new QWidget;
        auto *layout = new QVBoxLayout(column);
        layout->setContentsMargins(24, 16, 24, 16);
        layout->setSpacing(0);

        auto *credentials = new QWidget;
        auto *credentialsLayout = new QVBoxLayout(credentials);
        credentialsLayout->setContentsMargins(0, 0, 0, 0);
        credentialsLayout->addWidget(new FormTextField(form, QStringLiteral("MuseumID"),
            {.label = &S::museumID,
                .icon = QStringLiteral("bank"),
                .validator = validators::compose({validators::required(), validators::integer()}),
                .validatedAtOnce = true}));
        credentialsLayout->addWidget(new FieldsSpacer);
        // The key field is a password field that must be exactly 30 characters. museumPage presets
        // 30 'k' characters, so this length check passes.
        credentialsLayout->addWidget(new FormTextField(form, QStringLiteral("MuseumKey"),
            {.label = &S::museumKey,
                .icon = QStringLiteral("key"),
                .validator = validators::compose({validators::required(),
                    validators::exactLength(30, S().museumKeyLengthRequired(30))}),
                .validatedAtOnce = true,
                .password = true}));
        layout->addWidget(new Section(S().excursionUpload(), credentials));

        auto *location = new QWidget;
        auto *locationRow = new QHBoxLayout(location);
        locationRow->setContentsMargins(0, 0, 0, 0);
        locationRow->setSpacing(20);
        // Latitude and Longtitude sit in one row, 20 px apart, aligned to the top. Both are
        // required and checked with the numeric validator; the preset latitude uses a comma.
        for (const auto &[name, label] :
            {std::pair<QString, LocalizedText>{QStringLiteral("Latitude"), &S::latitude},
                std::pair<QString, LocalizedText>{QStringLiteral("Longtitude"), &S::longtitude}}) {
            locationRow->addWidget(new FormTextField(form, name,
                                       {.label = label,
                                           .validator = validators::compose(
                                               {validators::required(), validators::numeric()}),
                                           .validatedAtOnce = true}),
                0, Qt::AlignTop);
        }
        layout->addWidget(new Section(S().museumLocation(), location));
        layout->addWidget(new Section(S().museumName(),
            new FormTextField(form, QStringLiteral("MuseumName lv"),
                {.label = &S::museumName, .hint = &S::enterMuseumName, .validatedAtOnce = true})));
        // The form holds no MuseumPhoto value, so this required picker starts empty.
        layout->addWidget(new Section(S().museumPhoto(),
            new FormBuilderImagePickerField(
                form, QStringLiteral("MuseumPhoto"), AssetType::Image, validators::required())));
        layout->addStretch(1);
        body->setWidget(column);
        return body;
    }

    LocalizationScaffold *museumPage(const QStringList &languages)
    {
        // Only the Latvian museum name is preset. The English and Russian names, and the photo,
        // are left unset.
        auto *form = new FormModel({{QStringLiteral("MuseumID"), QStringLiteral("12a")},
            {QStringLiteral("MuseumKey"), QString(30, QLatin1Char('k'))},
            {QStringLiteral("Latitude"), QStringLiteral("56,95")},
            {QStringLiteral("Longtitude"), QStringLiteral("24.1")},
            {QStringLiteral("MuseumName lv"), QStringLiteral("Rīgas vēstures muzejs")}});
        auto *design = new QPushButton(S().render());
        auto *save = new QPushButton(S().save());
        // The design and save buttons go into the scaffold's last argument. Parenting the form to
        // the scaffold deletes it together with the page.
        auto *scaffold
            = new LocalizationScaffold(languages, museumForm(form), {}, {}, {}, {}, {design, save});
        form->setParent(scaffold);
        // With three = {en, lv, ru}, indexOf gives 1, so Latvian is the current language.
        scaffold->setLanguages(languages, languages.indexOf(QStringLiteral("lv")));
        return scaffold;
    }

    QWidget *routeList()
    {
        // The pictures go into plans/, which main creates inside the project folder.
        makePicture(m_project + QStringLiteral("/plans/hall.png"), QColor(0x1B, 0x4F, 0x72),
            QColor(0x48, 0xD1, 0xCC));
        makePicture(m_project + QStringLiteral("/plans/stairs.png"), QColor(0x4A, 0x23, 0x5A),
            QColor(0xC3, 0x9B, 0xD3));
        auto *scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        auto *column = new QWidget;
        auto *layout = new QGridLayout(column);
        layout->setContentsMargins(24, 24, 24, 24);
        layout->setSpacing(24);
        // The four cards cover a title with a picture, a picture without a title, neither, and a
        // path to plans/gone.png, which is never written.
        layout->addWidget(new ConstructorCard(0, QStringLiteral("From the entrance to the hall"),
                              m_project + QStringLiteral("/plans/hall.png"), {}),
            0, 0);
        layout->addWidget(new ConstructorCard(
                              1, std::nullopt, m_project + QStringLiteral("/plans/stairs.png"), {}),
            0, 1);
        layout->addWidget(new ConstructorCard(2, std::nullopt, std::nullopt, {}), 1, 0);
        layout->addWidget(new ConstructorCard(3, QStringLiteral("Missing picture"),
                              m_project + QStringLiteral("/plans/gone.png"), {}),
            1, 1);
        // The stretch on the empty third row keeps both card rows at the top.
        layout->setRowStretch(2, 1);
        scroll->setWidget(column);
        // The scroll area is wrapped with the add-route button.
        return new CreateFABWrapper(scroll, &S::addRoute, {});
    }

    QWidget *moduleList()
    {
        auto *list = new ReorderableList;
        // The form is parented to the list, so it is deleted with the list.
        auto *form = new FormModel({}, list);
        auto *photo = new ReorderableExpansionTile(QStringLiteral("drag"), S().photo(),
            {new FormTextField(form, QStringLiteral("ImageTitle lv"),
                 {.label = &S::photoTitle, .hint = &S::enterPhotoTitle}),
                new FormBuilderImagePickerField(
                    form, QStringLiteral("ImagePath"), AssetType::Image, validators::required())},
            {});
        list->addRow(photo);
        list->addRow(new ReorderableExpansionTile(QStringLiteral("drag"), S().paragraph(), {}, {}));
        // Two plain, non-expanding rows titled with the localized route and exhibit words plus a
        // number.
        for (const QString &title :
            {S().route() + QStringLiteral(" 2"), S().exhibit() + QStringLiteral(" 5")})
            list->addRow(new ReorderableTile(QStringLiteral("drag"), title, {}));
        // The photo tile is expanded only after all rows are added.
        photo->setExpanded(true);
        auto *page = new QWidget;
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(24, 24, 24, 24);
        layout->addWidget(list);
        layout->addStretch(1);
        return page;
    }

    void run()
    {
        const QStringList three
            = {QStringLiteral("en"), QStringLiteral("lv"), QStringLiteral("ru")};
        // The captures run in order: the museum page on tab 1 with both language dialogs, then tab
        // 4 twice with the delete dialog, then the module rows on tab 3.
        LocalizationScaffold *museum = museumPage(three);
        show(museum, 1);
        saveWindow(QStringLiteral("scaffold-form-errors.png"));

        LanguageDialog *addition
            = museum->appBar()->openLanguageDialog(LanguageDialogType::languageAddition);
        settle();
        addition->select(QStringLiteral("de"));
        settle();
        save(QStringLiteral("language-dialog-addition.png"), addition->renderOverWindow());
        addition->reject();
        settle();

        LanguageDialog *removal
            = museum->appBar()->openLanguageDialog(LanguageDialogType::languageRemoval);
        settle();
        save(QStringLiteral("language-dialog-removal.png"), removal->renderOverWindow());
        removal->reject();
        settle();

        // A scaffold with no languages and no body shows the empty state in the routes tab.
        show(new LocalizationScaffold({}, nullptr, {}, {}, {}, {}, {}), 4);
        saveWindow(QStringLiteral("scaffold-no-languages.png"));

        // This page replaces the empty scaffold, which show schedules for deletion. The extra
        // settle gives the card pictures time to load.
        show(routeList(), 4);
        settle(500);
        saveWindow(QStringLiteral("cards-with-fab.png"));

        // The dialog is parented to the root, so it is deleted with the root even though it is
        // only rejected here.
        auto *confirm
            = new DeleteConfirmationDialog({}, &S::deleteRouteConfirmationQuestion, &m_root);
        confirm->open();
        settle();
        save(QStringLiteral("delete-confirmation.png"), confirm->renderOverWindow());
        confirm->reject();
        settle();

        show(moduleList(), 3);
        saveWindow(QStringLiteral("reorderable-rows.png"));
    }

private:
    VelkoConstructor &m_root;
    QString m_project;
    QString m_output;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    // The usage check runs after QApplication is built. A missing folder argument exits with code
    // 2.
    if (argc < 2) {
        QTextStream(stderr) << "usage: viewgallery <output folder> [interface language]\n";
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(output);
    // An optional second argument sets the interface language, defaulting to "en".
    const QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("en");

    // The temporary folder holds both project/ and settings/. The messenger serves settings/ as
    // application support, so the root reads the asset directory and language written just below.
    QTemporaryDir data;
    const QString project = data.filePath(QStringLiteral("project"));
    QDir().mkpath(project + QStringLiteral("/plans"));
    {
        SettingsBox box(data.filePath(QStringLiteral("settings")));
        box.put(ConstructorSettingsRepository::kAssetDirectoryKey, project);
        box.put(QStringLiteral("LANGUAGE"), language);
    }
    FolderMessenger messenger(data.filePath(QStringLiteral("settings")));
    VelkoConstructor root(messenger);
    root.resize(1920, 1080);
    root.show();
    // The longer first wait lets the root finish building its frame before any tab is replaced.
    settle(800);

    Gallery(root, project, output).run();
    return 0;
}
