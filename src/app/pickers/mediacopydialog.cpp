/*
 * Implements the copy question and bringIn, the coroutine that turns a handed-in file into a
 * stored path. bringIn plans the target first and returns at once for a file already in place;
 * otherwise it shows the dialog, awaits the answer and copies only on acceptance, reporting a copy
 * error through BriefMessage. The dialog keeps the file name and planned path so retranslate can
 * rebuild the question whenever the language changes.
 */
#include "mediacopydialog.h"

#include "app/widgets/briefmessage.h"
#include "core/l10n/s.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace velko {

MediaCopyDialog::MediaCopyDialog(
    const QString &fileName, const QString &storedPath, QWidget *anyWidgetInWindow)
    : DialogFrame(anyWidgetInWindow)
    , m_fileName(fileName)
    , m_storedPath(storedPath)
    , m_question(new QLabel)
    , m_copy(new QPushButton)
    , m_cancel(new QPushButton)
{
    setObjectName(QStringLiteral("mediaCopyDialog"));
    m_question->setObjectName(QStringLiteral("mediaCopyQuestion"));
    m_copy->setObjectName(QStringLiteral("mediaCopyButton"));
    m_cancel->setObjectName(QStringLiteral("mediaCopyCancelButton"));
    // File names are shown as they are, never read as markup.
    m_question->setTextFormat(Qt::PlainText);
    connect(m_copy, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    setQuestionContent(m_question, 20, {m_copy, m_cancel});
    // An auto-default button becomes the default while focused, so turning it off keeps Enter on
    // the copy button.
    m_cancel->setAutoDefault(false);
    setSafeAnswer(m_copy);
    retranslate();
}

QCoro::Task<std::optional<QString>> MediaCopyDialog::bringIn(
    QWidget *anyWidgetInWindow, QString projectFolder, QString path, MediaCopy::Kind kind)
{
    // Arguments are taken by value because the coroutine suspends while the dialog is open.
    const MediaCopy::Target target = MediaCopy::plan(projectFolder, path, kind);
    if (target.inPlace)
        co_return target.storedPath;

    // The window may close while the question is open; the QPointer lets the code after the await
    // notice and skip both the copy and the message.
    QPointer<QWidget> window = anyWidgetInWindow;
    auto *dialog = new MediaCopyDialog(QFileInfo(path).fileName(), target.storedPath, window);
    // Named, not a temporary of the co_await: GCC 12 may destroy those twice.
    QCoro::Task<int> answer = dialog->run();
    const int result = co_await answer;
    if (result != QDialog::Accepted || !window)
        co_return std::nullopt;
    // Planned again as it copies: a file that appeared meanwhile is not replaced.
    const MediaCopy::Result copied = MediaCopy::copy(projectFolder, path, kind);
    // A non-empty error is the only failure signal; the stored path returned comes from this copy,
    // so it can differ from the one named in the question if a file took that name meanwhile.
    if (!copied.error.isEmpty()) {
        BriefMessage::show(window, copied.error);
        co_return std::nullopt;
    }
    co_return copied.target.storedPath;
}

void MediaCopyDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    DialogFrame::changeEvent(event);
}

void MediaCopyDialog::retranslate()
{
    const S s;
    m_question->setText(s.copyMediaQuestion(m_fileName, m_storedPath));
    m_copy->setText(s.copyMediaConfirm());
    m_cancel->setText(s.copyMediaCancel());
}

} // namespace velko
