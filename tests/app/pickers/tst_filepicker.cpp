/*
 * Tests the file picker behind form fields. A chosen file is stored as a path relative to the
 * project folder. A file of the wrong kind, or one outside the folder, is refused. A preview
 * beside the picker shows a thumbnail, an audio length, or a missing or unreadable state. Each
 * test swaps the native dialog for an override that records the request and returns a canned
 * answer, builds an AppRoot over the project folder and clicks the picker's button; init makes the
 * folder before each test and cleanup drops the override afterwards.
 */
#include "approot.h"
#include "suiteregistry.h"

#include "wavtone.h"

#include "app/pickers/assetpreview.h"
#include "app/widgets/briefmessage.h"
#include "app/pickers/filepicker.h"
#include "app/pickers/formbuilderimagepickerfield.h"
#include "app/pickers/nativedialogs.h"
#include "app/pickers/pickerwidget.h"
#include "core/form/formmodel.h"
#include "core/form/validators.h"
#include "core/utils/assetfiletypes.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

using namespace velko;
using namespace Qt::StringLiterals;
using std::chrono::milliseconds;
using velko::test::AppRoot;
using velko::test::waitFor;
using Shown = velko::AssetPreview::Shown;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_filepicker {

class TestFilePicker : public QObject
{
    Q_OBJECT

private slots:
    // mkpath also returns true when the folder already exists, so every test and row after the
    // first works in the same "proj" folder below the one temporary parent.
    void init()
    {
        QVERIFY(m_parent.isValid());
        m_folder = m_parent.path() + QStringLiteral("/proj");
        QVERIFY(QDir().mkpath(m_folder + QStringLiteral("/sub")));
    }

    // The overrides capture locals of the test that set them by reference, so one left in place
    // would be called after those locals are gone.
    void cleanup() { NativeDialogs::clearOverride(); }

    void choosing_data()
    {
        QTest::addColumn<AssetType>("type");
        QTest::addColumn<QString>("answer"); // below the temporary parent; "-" for cancel
        QTest::addColumn<QString>("stored"); // the field's value afterwards
        QTest::addColumn<bool>("refused");

        // The value the form starts with; refused, cancelled and empty answers must leave it
        // untouched.
        const QString before = QStringLiteral("/old.jpg");
        QTest::newRow("inside a sub-folder")
            << AssetType::Image << QStringLiteral("/proj/sub/a.jpg") << QStringLiteral("/sub/a.jpg")
            << false;
        QTest::newRow("backslashes become slashes")
            << AssetType::Audio << QStringLiteral("/proj\\sub\\track.mp3")
            << QStringLiteral("/sub/track.mp3") << false;
        // A file of the kind from outside the folder is offered to be copied in (tst_filedrop).
        QTest::newRow("audio of a kind a museum has, any case")
            << AssetType::Audio << QStringLiteral("/proj/sub/Guide.FLAC")
            << QStringLiteral("/sub/Guide.FLAC") << false;
        // Refused rows keep the old value and must raise a brief message naming the kind that was
        // asked for.
        QTest::newRow("a picture where audio is asked")
            << AssetType::Audio << QStringLiteral("/proj/sub/a.jpg") << before << true;
        QTest::newRow("a text file where audio is asked")
            << AssetType::Audio << QStringLiteral("/proj/sub/notes.txt") << before << true;
        QTest::newRow("audio where a picture is asked")
            << AssetType::Image << QStringLiteral("/proj/sub/track.m4a") << before << true;
        QTest::newRow("png picture") << AssetType::Image << QStringLiteral("/proj/b.PNG")
                                     << QStringLiteral("/b.PNG") << false;
        // "-" makes the override return no answer at all, as when the dialog is cancelled.
        QTest::newRow("cancelled") << AssetType::Image << QStringLiteral("-") << before << false;
        // An empty answer reaches the picker as an empty string rather than as no answer; like a
        // cancel, it changes nothing and shows no message.
        QTest::newRow("empty answer") << AssetType::Image << QString() << before << false;
    }

    void choosing()
    {
        QFETCH(AssetType, type);
        QFETCH(QString, answer);
        QFETCH(QString, stored);
        QFETCH(bool, refused);

        std::optional<NativeDialogs::Request> asked;
        // Answers are joined to the temporary parent: "/proj/sub/a.jpg" becomes
        // <parent>/proj/sub/a.jpg, and with the project at <parent>/proj the field stores
        // "/sub/a.jpg", keeping the leading slash.
        NativeDialogs::setOverride([&](const NativeDialogs::Request &request) {
            asked = request;
            if (answer == QStringLiteral("-"))
                return std::optional<QString>();
            return std::optional<QString>(answer.isEmpty() ? QString() : m_parent.path() + answer);
        });

        AppRoot app(m_folder);
        // Matches `before`, so the rows that change nothing can compare against it.
        FormModel form({{QStringLiteral("RoutePhoto"), QStringLiteral("/old.jpg")}});
        auto *field = app.put(new FormBuilderImagePickerField(
            &form, QStringLiteral("RoutePhoto"), type, validators::required()));
        // The checks follow straight after the click without waiting, so the dialog is asked and
        // its answer is stored within the click.
        QTest::mouseClick(field->picker()->pickerWidget()->button(), Qt::LeftButton);

        QVERIFY(asked.has_value());
        QCOMPARE(asked->kind, NativeDialogs::Request::OpenFile);
        QCOMPARE(asked->title, S().chooseFileForMuseum());
        QCOMPARE(asked->startDirectory, m_folder);

        QCOMPARE(form.value(QStringLiteral("RoutePhoto")).toString(), stored);
        QCOMPARE(field->picker()->pickerWidget()->label(), stored);
        // A message exists only when the answer was refused, never after a cancel or an accepted
        // file.
        BriefMessage *message = BriefMessage::current(field);
        if (refused) {
            QVERIFY(message);
            QCOMPARE(message->text(),
                type == AssetType::Image ? S().failedToGetImage() : S().failedToGetAudio());
        } else {
            QVERIFY(!message);
        }
    }

    void promptAndErrorWhileEmpty_data()
    {
        QTest::addColumn<AssetType>("type");
        QTest::addColumn<QString>("file");
        QTest::newRow("image") << AssetType::Image << QStringLiteral("/sub/b.png");
        QTest::newRow("audio") << AssetType::Audio << QStringLiteral("/sub/b.ogg");
    }

    void promptAndErrorWhileEmpty()
    {
        QFETCH(AssetType, type);
        QFETCH(QString, file);
        // The path is already inside the project folder, so the empty required field is filled and
        // its error must clear.
        NativeDialogs::setOverride([this, file](const NativeDialogs::Request &) {
            return std::optional<QString>(m_folder + file);
        });
        AppRoot app(m_folder);
        FormModel form;
        auto *field = app.put(new FormBuilderImagePickerField(
            &form, QStringLiteral("ImagePath"), type, validators::required()));
        PickerWidget *picker = field->picker()->pickerWidget();
        // With no value, the label shows the prompt for the asked kind instead of a path.
        QCOMPARE(picker->label(), type == AssetType::Image ? S().pathToImage() : S().pathToAudio());
        QCOMPARE(picker->button()->text(), S().change());
        // Validated at once: the error stands before the author did anything.
        QCOMPARE(picker->error(), S().requiredError());

        QTest::mouseClick(picker->button(), Qt::LeftButton);
        QCOMPARE(form.value(QStringLiteral("ImagePath")).toString(), file);
        QCOMPARE(picker->error(), QString());
    }

    // Each picker's chooser offers the kind of file it takes first, then every file.
    void chooserFiltersByKind_data()
    {
        QTest::addColumn<AssetType>("type");
        QTest::addColumn<QStringList>("filters");
        QTest::newRow("picture") << AssetType::Image << pictureFileFilters();
        QTest::newRow("audio") << AssetType::Audio << audioFileFilters();
    }

    void chooserFiltersByKind()
    {
        QFETCH(AssetType, type);
        QFETCH(QStringList, filters);
        std::optional<NativeDialogs::Request> asked;
        NativeDialogs::setOverride([&](const NativeDialogs::Request &request) {
            asked = request;
            // No answer is given: only the request's filters are checked.
            return std::optional<QString>();
        });
        AppRoot app(m_folder);
        FormModel form;
        // No validator is passed here; the filters come from the asset type alone.
        auto *field = app.put(new FormBuilderImagePickerField(&form, u"Path"_s, type));
        QTest::mouseClick(field->picker()->pickerWidget()->button(), Qt::LeftButton);
        QVERIFY(asked.has_value());
        QCOMPARE(asked->nameFilters, filters);
    }

    // What stands beside the picker for the file it holds.
    void previewOfTheChosenFile_data()
    {
        QTest::addColumn<AssetType>("type");
        QTest::addColumn<QString>("file"); // below the project folder; empty for none
        QTest::addColumn<QByteArray>("content"); // written unless null
        QTest::addColumn<Shown>("shown");
        QTest::addColumn<QString>("length");

        // A 40x20 solid PNG, written under the project folder before the field is built.
        QTest::newRow("picture") << AssetType::Image << u"/a.png"_s << picture(QSize(40, 20))
                                 << Shown::Thumbnail << QString();
        QTest::newRow("missing picture")
            << AssetType::Image << u"/gone.jpg"_s << QByteArray() << Shown::Missing << QString();
        QTest::newRow("picture that is not one")
            << AssetType::Image << u"/broken.jpg"_s << QByteArray("not a picture")
            << Shown::Unreadable << QString();
        // A tone of 3200 ms is shown in whole seconds as "00:03".
        QTest::newRow("audio") << AssetType::Audio << u"/sub/track.wav"_s
                               << test::wavTone(milliseconds(3200)) << Shown::Length << u"00:03"_s;
        QTest::newRow("missing audio") << AssetType::Audio << u"/sub/gone.mp3"_s << QByteArray()
                                       << Shown::Missing << QString();
        // 4096 bytes of 'x' carry a supported audio extension but cannot be read as audio.
        QTest::newRow("audio that is not one")
            << AssetType::Audio << u"/sub/broken.mp3"_s << QByteArray(4096, 'x')
            << Shown::Unreadable << QString();
        // A null value with no file: the preview must stay hidden.
        QTest::newRow("nothing chosen")
            << AssetType::Audio << QString() << QByteArray() << Shown::Nothing << QString();
    }

    void previewOfTheChosenFile()
    {
        QFETCH(AssetType, type);
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(Shown, shown);
        QFETCH(QString, length);
        // Null content writes nothing, which is how the "missing" rows get a file that is absent.
        if (!content.isNull())
            test::putFile(m_folder + file, content);
        AppRoot app(m_folder);
        // An empty file name becomes a null QVariant rather than an empty string.
        FormModel form({{u"Path"_s, file.isEmpty() ? QVariant() : QVariant(file)}});
        auto *field = app.put(new FormBuilderImagePickerField(&form, u"Path"_s, type));
        AssetPreview *preview = field->preview();
        // Reading the file happens asynchronously, so the state is polled for up to 15 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(preview->shown(), shown, 15000);
        QCOMPARE(preview->isVisible(), shown != Shown::Nothing);
        QCOMPARE(preview->lengthText(), length);
        // Only a thumbnail state carries an image; every other state must leave it null.
        QCOMPARE(preview->thumbnail().isNull(), shown != Shown::Thumbnail);
        if (shown == Shown::Missing)
            QCOMPARE(preview->accessibleName(), S().assetFileMissing());
        if (shown == Shown::Unreadable)
            QCOMPARE(preview->accessibleName(), S().assetFileUnreadable());
        if (shown == Shown::Length)
            QCOMPARE(preview->accessibleName(), S().audioLength(length));
    }

    // Choosing another file replaces what stands beside the picker.
    void previewFollowsTheChoice_data()
    {
        QTest::addColumn<AssetType>("type");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QByteArray>("firstContent");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QByteArray>("secondContent");
        // A wide first picture and a tall second one let the test tell the two thumbnails apart by
        // shape.
        QTest::newRow("picture") << AssetType::Image << u"/wide.png"_s << picture(QSize(60, 20))
                                 << u"/tall.png"_s << picture(QSize(20, 60));
        QTest::newRow("audio") << AssetType::Audio << u"/short.wav"_s
                               << test::wavTone(milliseconds(2100)) << u"/long.wav"_s
                               << test::wavTone(milliseconds(5300));
        // Starts from a missing file, so the preview must leave the missing state once a real file
        // is chosen.
        QTest::newRow("a missing file, then one there")
            << AssetType::Image << u"/gone.png"_s << QByteArray() << u"/tall.png"_s
            << picture(QSize(20, 60));
    }

    void previewFollowsTheChoice()
    {
        QFETCH(AssetType, type);
        QFETCH(QString, first);
        QFETCH(QByteArray, firstContent);
        QFETCH(QString, second);
        QFETCH(QByteArray, secondContent);
        if (!firstContent.isNull())
            test::putFile(m_folder + first, firstContent);
        // The second file is always written, since the picker must accept it and preview it.
        test::putFile(m_folder + second, secondContent);
        NativeDialogs::setOverride([&](const NativeDialogs::Request &) {
            return std::optional<QString>(m_folder + second);
        });
        AppRoot app(m_folder);
        FormModel form({{u"Path"_s, first}});
        auto *field = app.put(new FormBuilderImagePickerField(&form, u"Path"_s, type));
        AssetPreview *preview = field->preview();
        // Missing and Unreadable count as settled too, so the first wait also ends for the row
        // whose first file is absent.
        const auto settled = [preview] {
            return preview->shown() != Shown::Reading && preview->shown() != Shown::Nothing;
        };
        QVERIFY(waitFor(settled, 15000));
        // Kept before the click, because the same preview object is reused for the second file.
        const QString firstLength = preview->lengthText();
        const QSize firstThumbnail = preview->thumbnail().size();
        // The preview holds the absolute path, while the form holds the relative one.
        QCOMPARE(preview->file(), m_folder + first);

        QTest::mouseClick(field->picker()->pickerWidget()->button(), Qt::LeftButton);
        QCOMPARE(form.value(u"Path"_s).toString(), second);
        // The preview switches to the new file at once, before its reading has settled.
        QCOMPARE(preview->file(), m_folder + second);
        QVERIFY(waitFor(settled, 15000));
        if (type == AssetType::Audio) {
            // 2100 ms and 5300 ms tones show as "00:02" and "00:05".
            QCOMPARE(firstLength, u"00:02"_s);
            QCOMPARE(preview->lengthText(), u"00:05"_s);
        } else {
            QCOMPARE(preview->shown(), Shown::Thumbnail);
            // deviceIndependentSize divides out the device pixel ratio, so the shape check holds
            // on scaled screens.
            const QSize thumbnail = preview->thumbnail().deviceIndependentSize().toSize();
            QVERIFY2(thumbnail.height() > thumbnail.width(),
                qPrintable(u"%1x%2"_s.arg(thumbnail.width()).arg(thumbnail.height())));
            QVERIFY(firstThumbnail != preview->thumbnail().size());
        }
    }

    // The answer lies in "project2", a sibling whose name starts with the project folder's name
    // "proj", and it must still count as outside. It goes to the reject callback only, and the
    // picker's path stays empty.
    void barePickerCallsBack()
    {
        NativeDialogs::setOverride([this](const NativeDialogs::Request &) {
            return std::optional<QString>(m_parent.path() + QStringLiteral("/project2/a.jpg"));
        });
        AppRoot app(m_folder);
        QStringList chosen;
        QStringList rejected;
        auto *picker = app.put(new FilePicker(
            &S::change, &S::pathToImage, {}, {}, [&](const QString &path) { chosen.append(path); },
            [&](const QString &path) { rejected.append(path); }));
        picker->pick();
        QCOMPARE(chosen, QStringList());
        QCOMPARE(rejected, QStringList{m_parent.path() + QStringLiteral("/project2/a.jpg")});
        QCOMPARE(picker->path(), QString());
    }

    // An AppRoot without a project folder makes pick throw std::logic_error.
    void noProjectFolderIsAProgrammingError()
    {
        AppRoot app;
        auto *picker = app.put(new FilePicker(&S::change, &S::pathToImage, {}, {}, {}, {}));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, picker->pick());
    }

private:
    // Encodes a solid-colour image of the given size as PNG bytes in memory.
    static QByteArray picture(QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    // One temporary parent for the whole test object; it is removed with its contents when the
    // object is destroyed.
    QTemporaryDir m_parent;
    QString m_folder;
};

VELKO_TEST_MAIN(TestFilePicker)

} // namespace tst_filepicker
} // namespace
#include "tst_filepicker.moc"
