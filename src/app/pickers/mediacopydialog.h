#pragma once

#include "app/widgets/dialogframe.h"
#include "core/media/mediacopy.h"

#include <QCoroTask>

#include <optional>

class QLabel;
class QPushButton;

namespace velko {

// Asks before a file from outside the project folder is copied into it, naming the file and the
// path it gets there ("/images/hall-2.jpg"). Copying is what the author came for and replaces
// nothing, so "Copy into the project" has the focus and Enter; "Don't copy" leaves all as it was.
class MediaCopyDialog : public DialogFrame
{
    Q_OBJECT

public:
    MediaCopyDialog(const QString &fileName, const QString &storedPath, QWidget *anyWidgetInWindow);

    QLabel *question() const { return m_question; }
    QPushButton *copyButton() const { return m_copy; }
    QPushButton *cancelButton() const { return m_cancel; }

    // The stored path of a file the author handed to a picker or a list (dropped or chosen): a
    // file inside the project folder as it is; one outside it copied in (MediaCopy) once the
    // author agrees. Nothing when the author declines or the copy fails; a failure is shown at
    // the bottom of the window, naming the file.
    static QCoro::Task<std::optional<QString>> bringIn(
        QWidget *anyWidgetInWindow, QString projectFolder, QString path, MediaCopy::Kind kind);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QString m_fileName;
    QString m_storedPath;
    QLabel *m_question;
    QPushButton *m_copy;
    QPushButton *m_cancel;
};

} // namespace velko
