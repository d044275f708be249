// The mouse wheel over the exhibit form, with the pointer over each of its fields: the page
// scrolls and no field the author has not focused changes. And the quiz's correct answer offers
// only the answers there are.

#include "appfixture.h"
#include "editordriver.h"
#include "guidesamples.h"
#include "suiteregistry.h"

#include "app/pickers/formbuilderimagepickerfield.h"
#include "core/documents/constructorpartialexhibitmodel.h"
#include "app/exhibit/additionalmoduleslist.h"
#include "app/exhibit/constructorexhibitpage.h"
#include "app/exhibit/exhibitform.h"
#include "app/cards/cardgrid.h"
#include "app/exhibit/moduleform.h"
#include "app/form/formdropdownfield.h"
#include "app/form/formtextfield.h"

#include "testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_exhibitformwheel {

using Kind = AdditionalModuleKind;

PartialModulePtr module(Kind kind, const FormFields &values)
{
    return std::make_shared<const ConstructorPartialAdditionalModuleModel>(kind, values);
}

// An exhibit with every field filled and a module of each kind.
ConstructorPartialExhibitModel filledExhibit(const FormValue &correctAnswer)
{
    return ConstructorPartialExhibitModel({u"en"_s},
        {{u"ExhibitAlias"_s, u"Clock"_s}, {u"ExhibitTitle en"_s, u"Tower clock"_s},
            {u"ExhibitNumber"_s, u"12"_s}, {u"ExhibitSubtitle en"_s, u"1820"_s},
            {u"ExhibitDescription en"_s, u"Wound by hand."_s},
            {u"ExhibitPhoto"_s, u"/images/clock.png"_s},
            {u"ExhibitAudioPath en"_s, u"/audio/en.mp3"_s}},
        {module(Kind::photo,
             {{u"ImagePath"_s, u"/images/clock.png"_s}, {u"ImageTitle en"_s, u"Dial"_s}}),
            module(Kind::paragraph,
                {{u"ParagraphTitle en"_s, u"History"_s}, {u"ParagrapText en"_s, u"Old."_s}}),
            module(Kind::fact,
                {{u"InterestingFactType"_s, u"question"_s},
                    {u"InterestingFactTitle en"_s, u"Why?"_s},
                    {u"InterestingFactText en"_s, u"Because."_s}}),
            module(Kind::quiz,
                {{u"QuizQuestion en"_s, u"How old?"_s}, {u"QuizAnswer 0 en"_s, u"10"_s},
                    {u"QuizAnswer 1 en"_s, u"100"_s}, {u"QuizAnswer 2 en"_s, u"200"_s},
                    {u"QuizCorrectAnswer en"_s, correctAnswer}})},
        {0, 1, 2, 3});
}

// What every field of the form shows.
QStringList shownValues(const QWidget *form)
{
    QStringList values;
    for (const QComboBox *box : form->findChildren<QComboBox *>())
        values << box->currentText() + u" #"_s + QString::number(box->currentIndex());
    for (const QLineEdit *line : form->findChildren<QLineEdit *>())
        values << line->text();
    for (const QTextEdit *text : form->findChildren<QTextEdit *>())
        values << text->toPlainText();
    return values;
}

// The widget of the field that the pointer is over: its box, its editor or its picker's line.
QWidget *inputOf(QWidget *field)
{
    if (auto *dropdown = qobject_cast<FormDropdownField *>(field))
        return dropdown->comboBox();
    if (auto *text = qobject_cast<FormTextField *>(field))
        return text->editor();
    return field->findChild<QLineEdit *>();
}

// One notch of the mouse wheel over the middle of the widget, delivered as the window system
// delivers it: to the widget under the pointer, and on to its parents while none accepts it.
// The widget it went to.
QWidget *wheelOver(QWidget *widget, int delta)
{
    QWidget *window = widget->window();
    const QPoint inWindow = widget->mapTo(window, widget->rect().center());
    QWidget *target = window->childAt(inWindow);
    if (!target)
        return nullptr;
    QWheelEvent wheel(QPointF(target->mapFrom(window, inWindow)),
        QPointF(window->mapToGlobal(inWindow)), QPoint(), QPoint(0, delta), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(target, &wheel);
    return target;
}

class TestExhibitFormWheel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        m_project = std::make_unique<QTemporaryDir>();
        putPicture(m_project->path() + u"/images/clock.png"_s, QSize(60, 24));
        putFile(m_project->path() + u"/audio/en.mp3"_s, "ID3");
    }

    void cleanup()
    {
        m_page = nullptr;
        m_app.reset();
    }

    // Over every field of the exhibit and of its modules (drop-downs among them), the wheel
    // scrolls the page and leaves the values as they were; a focused drop-down takes it.
    void wheelOverAFieldScrollsThePage()
    {
        openExhibit(filledExhibit(1));
        QVERIFY(!QTest::currentTestFailed() && m_page->exhibitForm());
        ConstructorExhibitPage *page = m_page;
        ExhibitForm *form = page->exhibitForm();
        QScrollBar *bar = form->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        const QStringList before = shownValues(form);

        QList<QWidget *> fields;
        for (QWidget *field : form->findChildren<QWidget *>()) {
            if (qobject_cast<FormTextField *>(field) || qobject_cast<FormDropdownField *>(field)
                || qobject_cast<FormBuilderImagePickerField *>(field))
                fields << field;
        }
        // Each kind of field, the module forms' drop-downs among them.
        QCOMPARE(form->findChildren<FormDropdownField *>().size(), 2);
        QVERIFY(form->findChildren<FormBuilderImagePickerField *>().size() >= 3);
        QVERIFY(std::any_of(fields.cbegin(), fields.cend(), [](QWidget *field) {
            auto *text = qobject_cast<FormTextField *>(field);
            return text && text->textEdit();
        }));

        for (QWidget *field : std::as_const(fields)) {
            const QString name = field->objectName();
            QWidget *input = inputOf(field);
            QVERIFY2(input, qPrintable(name));
            form->ensureWidgetVisible(input, 0, form->viewport()->height() / 3);
            if (QWidget *focused = QApplication::focusWidget())
                focused->clearFocus();
            const int scrolled = bar->value();
            const int delta = scrolled < bar->maximum() ? -120 : 120;
            QWidget *target = wheelOver(input, delta);
            QVERIFY2(target && (target == input || input->isAncestorOf(target)), qPrintable(name));
            QVERIFY2(bar->value() != scrolled, qPrintable(name));
            QCOMPARE(shownValues(form), before);
        }
        settle();
        QCOMPARE(shownValues(form), before);
        QVERIFY(!page->hasUnsavedChanges());

        // Once the author has focused it, the drop-down takes the wheel.
        auto *factType
            = form->findChild<FormDropdownField *>(u"dropdownField_InterestingFactType"_s);
        QVERIFY(factType);
        form->ensureWidgetVisible(factType->comboBox(), 0, form->viewport()->height() / 3);
        page->window()->activateWindow();
        factType->comboBox()->setFocus();
        QTRY_VERIFY(factType->comboBox()->hasFocus());
        const int index = factType->comboBox()->currentIndex();
        const int scrolled = bar->value();
        wheelOver(factType->comboBox(), index > 0 ? 120 : -120);
        QVERIFY(factType->comboBox()->currentIndex() != index);
        QCOMPARE(bar->value(), scrolled);
    }

    // The correct answer offers the answers that are filled in, and follows them as they are
    // cleared and typed again; the choice stays the author's.
    void correctAnswerOffersTheAnswersThereAre()
    {
        openExhibit(filledExhibit(1));
        QVERIFY(!QTest::currentTestFailed() && m_page->exhibitForm());
        ExhibitForm *form = m_page->exhibitForm();
        ModuleForm *quiz = m_page->modulesList()->moduleForm(3);
        auto *correct
            = form->findChild<FormDropdownField *>(u"dropdownField_QuizCorrectAnswer en"_s);
        QVERIFY(correct);
        const auto offered = [correct] {
            QStringList texts;
            for (int i = 0; i < correct->comboBox()->count(); ++i)
                texts << correct->comboBox()->itemText(i);
            return texts;
        };
        QCOMPARE(offered(), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
        QCOMPARE(correct->comboBox()->currentText(), u"2"_s);
        QCOMPARE(correct->shownError(), QString());

        typeInto(quiz, u"QuizAnswer 2 en"_s, QString());
        QCOMPARE(offered(), (QStringList{u"1"_s, u"2"_s}));
        QCOMPARE(correct->comboBox()->currentText(), u"2"_s);
        // The chosen answer cleared: no choice shows, and the field says why.
        typeInto(quiz, u"QuizAnswer 1 en"_s, QString());
        QCOMPARE(offered(), QStringList{u"1"_s});
        QCOMPARE(correct->comboBox()->currentIndex(), -1);
        QCOMPARE(correct->shownError(), u"Correct answer: there is no answer 2"_s);
        typeInto(quiz, u"QuizAnswer 1 en"_s, u"150"_s);
        QCOMPARE(offered(), (QStringList{u"1"_s, u"2"_s}));
        QCOMPARE(correct->comboBox()->currentText(), u"2"_s);
        QCOMPARE(correct->shownError(), QString());
        correct->choose(0);
        QCOMPARE(correct->comboBox()->currentText(), u"1"_s);
    }

    // A stored correct answer that names no answer (a hand-edited file) shows as no choice with
    // the field's message, and the quiz's check refuses it.
    void storedCorrectAnswerBeyondTheAnswersIsFlagged()
    {
        openExhibit(filledExhibit(5));
        QVERIFY(!QTest::currentTestFailed() && m_page->exhibitForm());
        auto *correct = m_page->exhibitForm()->findChild<FormDropdownField *>(
            u"dropdownField_QuizCorrectAnswer en"_s);
        QVERIFY(correct);
        QCOMPARE(correct->comboBox()->count(), 3);
        QCOMPARE(correct->comboBox()->currentIndex(), -1);
        QCOMPARE(correct->shownError(), u"Correct answer: there is no answer 6"_s);
        QVERIFY(!m_page->hasUnsavedChanges());
    }

private:
    // Opens the exhibit in a new window, every module row expanded.
    void openExhibit(const ConstructorPartialExhibitModel &exhibit)
    {
        putFile(m_project->path() + u"/texts/exhibits.json"_s,
            ConstructorPartialExhibitModel::listToJson({exhibit}));
        m_app = std::make_unique<AppFixture>(
            m_data->path(), QMap<QString, QString>{{u"ASSET_DIRECTORY"_s, m_project->path()}});
        m_page = qobject_cast<ConstructorExhibitPage *>(openEditorTab(*m_app, ExhibitsTab));
        QVERIFY(m_page);
        QTRY_COMPARE_WITH_TIMEOUT(m_page->list()->cardCount(), 1, 5000);
        QTest::mouseClick(m_page->list()->card(0), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(m_page->exhibitForm(), 5000);
        AdditionalModulesList *modules = m_page->modulesList();
        QTRY_COMPARE_WITH_TIMEOUT(modules->count(), 4, 5000);
        for (int i = 0; i < modules->count(); ++i) {
            if (!modules->moduleForm(i)->isExpanded())
                QTest::mouseClick(modules->moduleForm(i)->expandButton(), Qt::LeftButton);
        }
        settle();
    }

    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_project;
    std::unique_ptr<AppFixture> m_app;
    ConstructorExhibitPage *m_page = nullptr;
};

VELKO_TEST_MAIN(TestExhibitFormWheel)

} // namespace tst_exhibitformwheel
} // namespace
#include "tst_exhibitformwheel.moc"
