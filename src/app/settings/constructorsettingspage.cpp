/*
 * Lays out the settings page as one column: the folder title and picker, the language title and
 * flag grid, the log section, then the About button. The folder picker, language grid and log
 * section each receive this page as parent while they are built, because each finds the
 * application context through that parent. The page sets its own titles and button text from the
 * current language and refreshes them on a language change. Its margins follow the nearest scaling
 * scope.
 */
#include "constructorsettingspage.h"

#include "aboutdialog.h"
#include "app/widgets/dividerwithtext.h"
#include "app/form/fieldsspacer.h"
#include "app/scaling/velkoscreenutil.h"
#include "directorypicker.h"
#include "core/l10n/s.h"
#include "languagechoice.h"
#include "logsection.h"

#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace velko {

ConstructorSettingsPage::ConstructorSettingsPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("constructorSettingsPage"));
    const S s;
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    m_folderTitle = new DividerWithText(s.chooseRootDirectory());
    m_languageTitle = new DividerWithText(s.chooseLanguage());
    column->addWidget(m_folderTitle);
    column->addWidget(new FieldsSpacer);
    // The pickers find the state holder through this page, so it is their parent from the start.
    m_directoryPicker = new DirectoryPicker(this);
    column->addWidget(m_directoryPicker);
    column->addWidget(new SectionsSpacer);
    column->addWidget(m_languageTitle);
    column->addWidget(new FieldsSpacer);
    m_languageChoice = new LanguageChoice(this);
    column->addWidget(m_languageChoice);
    column->addWidget(new LogSection(this));
    column->addWidget(new SectionsSpacer);
    m_about = new QPushButton(s.about());
    m_about->setObjectName(QStringLiteral("aboutButton"));
    // Each click creates a new dialog parented to the page; open shows it window-modal without
    // blocking.
    connect(m_about, &QPushButton::clicked, this, [this] { (new AboutDialog(this))->open(); });
    column->addWidget(m_about, 0, Qt::AlignLeft);
    column->addStretch(1);
    VelkoScreenUtil::bind(this, [column](const ScreenUtilData &data) {
        const int margin = qRound(data.setRadius(20));
        column->setContentsMargins(margin, margin, margin, margin);
    });
}

void ConstructorSettingsPage::changeEvent(QEvent *event)
{
    // Only the page's own three texts are set here; each child section handles its own language
    // change.
    if (event->type() == QEvent::LanguageChange) {
        const S s;
        m_folderTitle->setText(s.chooseRootDirectory());
        m_languageTitle->setText(s.chooseLanguage());
        m_about->setText(s.about());
    }
    QWidget::changeEvent(event);
}

} // namespace velko
