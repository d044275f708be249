#include "approot.h"
#include "suiteregistry.h"

#include "app/widgets/briefmessage.h"
#include "app/pickers/filepicker.h"
#include "app/pickers/formbuilderimagepickerfield.h"
#include "app/pickers/nativedialogs.h"
#include "app/pickers/pickerwidget.h"
#include "core/form/formmodel.h"
#include "core/form/validators.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

using namespace velko;
using velko::test::AppRoot;
using velko::test::waitFor;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_filepicker {

class TestFilePicker : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_parent.isValid());
        m_folder = m_parent.path() + QStringLiteral("/proj");
        QVERIFY(QDir().mkpath(m_folder + QStringLiteral("/sub")));
    }

    void cleanup() { NativeDialogs::clearOverride(); }

    void choosing_data()
    {
        QTest::addColumn<AssetType>("type");
        QTest::addColumn<QString>("answer"); // below the temporary parent; "-" for cancel
        QTest::addColumn<QString>("stored"); // the field's value afterwards
        QTest::addColumn<bool>("refused");

        const QString before = QStringLiteral("/old.jpg");
        QTest::newRow("inside a sub-folder")
            << AssetType::Image << QStringLiteral("/proj/sub/a.jpg") << QStringLiteral("/sub/a.jpg")
            << false;
        QTest::newRow("backslashes become slashes")
            << AssetType::Audio << QStringLiteral("/proj\\sub\\track.mp3")
            << QStringLiteral("/sub/track.mp3") << false;
        QTest::newRow("sibling folder sharing the prefix")
            << AssetType::Image << QStringLiteral("/project2/a.jpg") << before << true;
        QTest::newRow("audio outside the folder")
            << AssetType::Audio << QStringLiteral("/elsewhere.mp3") << before << true;
        QTest::newRow("audio of a kind a museum has, any case")
            << AssetType::Audio << QStringLiteral("/proj/sub/Guide.FLAC")
            << QStringLiteral("/sub/Guide.FLAC") << false;
        QTest::newRow("a picture where audio is asked")
            << AssetType::Audio << QStringLiteral("/proj/sub/a.jpg") << before << true;
        QTest::newRow("a text file where audio is asked")
            << AssetType::Audio << QStringLiteral("/proj/sub/notes.txt") << before << true;
        QTest::newRow("audio where a picture is asked")
            << AssetType::Image << QStringLiteral("/proj/sub/track.m4a") << before << true;
        QTest::newRow("png picture") << AssetType::Image << QStringLiteral("/proj/b.PNG")
                                     << QStringLiteral("/b.PNG") << false;
        QTest::newRow("cancelled") << AssetType::Image << QStringLiteral("-") << before << false;
        QTest::newRow("empty answer") << AssetType::Image << QString() << before << false;
    }

    void choosing()
    {
        QFETCH(AssetType, type);
        QFETCH(QString, answer);
        QFETCH(QString, stored);
        QFETCH(bool, refused);

        std::optional<NativeDialogs::Request> asked;
        NativeDialogs::setOverride([&](const NativeDialogs::Request &request) {
            asked = request;
            if (answer == QStringLiteral("-"))
                return std::optional<QString>();
            return std::optional<QString>(answer.isEmpty() ? QString() : m_parent.path() + answer);
        });

        AppRoot app(m_folder);
        FormModel form({{QStringLiteral("RoutePhoto"), QStringLiteral("/old.jpg")}});
        auto *field = app.put(new FormBuilderImagePickerField(
            &form, QStringLiteral("RoutePhoto"), type, validators::required()));
        QTest::mouseClick(field->picker()->pickerWidget()->button(), Qt::LeftButton);

        QVERIFY(asked.has_value());
        QCOMPARE(asked->kind, NativeDialogs::Request::OpenFile);
        QCOMPARE(asked->title, S().chooseFileForMuseum());
        QCOMPARE(asked->startDirectory, m_folder);

        QCOMPARE(form.value(QStringLiteral("RoutePhoto")).toString(), stored);
        QCOMPARE(field->picker()->pickerWidget()->label(), stored);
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
        NativeDialogs::setOverride([this, file](const NativeDialogs::Request &) {
            return std::optional<QString>(m_folder + file);
        });
        AppRoot app(m_folder);
        FormModel form;
        auto *field = app.put(new FormBuilderImagePickerField(
            &form, QStringLiteral("ImagePath"), type, validators::required()));
        PickerWidget *picker = field->picker()->pickerWidget();
        QCOMPARE(picker->label(), type == AssetType::Image ? S().pathToImage() : S().pathToAudio());
        QCOMPARE(picker->button()->text(), S().change());
        // Validated at once: the error stands before the author did anything.
        QCOMPARE(picker->error(), S().requiredError());

        QTest::mouseClick(picker->button(), Qt::LeftButton);
        QCOMPARE(form.value(QStringLiteral("ImagePath")).toString(), file);
        QCOMPARE(picker->error(), QString());
    }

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

    void noProjectFolderIsAProgrammingError()
    {
        AppRoot app;
        auto *picker = app.put(new FilePicker(&S::change, &S::pathToImage, {}, {}, {}, {}));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, picker->pick());
    }

private:
    QTemporaryDir m_parent;
    QString m_folder;
};

VELKO_TEST_MAIN(TestFilePicker)

} // namespace tst_filepicker
} // namespace
#include "tst_filepicker.moc"
