/*
 * Shows where the log file lies, with a button that copies its last lines to the clipboard. The
 * log comes from the application context, found through the parent. When there is no log, the path
 * shown is empty and copying reports an empty log. Texts are set at construction and again on
 * every language change.
 */
#include "logsection.h"

#include "app/form/fieldsspacer.h"
#include "app/form/microcopy.h"
#include "app/pickers/pickerwidget.h"
#include "app/root/appcontext.h"
#include "app/theme/assets.h"
#include "app/theme/theme.h"
#include "app/widgets/briefmessage.h"
#include "app/widgets/dividerwithtext.h"
#include "core/l10n/s.h"
#include "core/utils/logfile.h"

#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QVBoxLayout>

namespace velko {

LogSection::LogSection(QWidget *parent)
    : QWidget(parent)
    , m_log(AppContext::of(parent).logFile())
    , m_title(new DividerWithText)
    , m_note(new MicroCopy)
{
    setObjectName(QStringLiteral("logSection"));
    m_picker = new PickerWidget(materialIcon(QStringLiteral("content-copy"), Theme::onPrimary),
        m_log ? QDir::toNativeSeparators(m_log->path()) : QString(), {}, {},
        [this] { copyLastLines(); });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new SectionsSpacer);
    column->addWidget(m_title);
    column->addWidget(new FieldsSpacer);
    column->addWidget(m_note);
    column->addWidget(new FieldsSpacer);
    column->addWidget(m_picker);
    showTexts();
}

void LogSection::copyLastLines()
{
    // Asks for the last kCopiedLines, that is 200, lines; without a log the list is empty.
    const QStringList lines = m_log ? m_log->lastLines(kCopiedLines) : QStringList();
    const S s;
    if (lines.isEmpty()) {
        BriefMessage::show(this, s.logEmpty());
        return;
    }
    // The lines are joined with newlines and a final one is added, so lines a, b and c become
    // "a\nb\nc\n".
    QGuiApplication::clipboard()->setText(lines.join(u'\n') + u'\n');
    // The message gives the number of lines actually copied, which can be fewer than 200.
    BriefMessage::show(this, s.logLinesCopied(int(lines.size())));
}

void LogSection::showTexts()
{
    const S s;
    m_title->setText(s.logTitle());
    m_note->setText(s.logNote());
    m_picker->setButtonText(s.copyLastLogLines());
    m_picker->setFieldLabel(s.logTitle());
}

void LogSection::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        showTexts();
    QWidget::changeEvent(event);
}

} // namespace velko
