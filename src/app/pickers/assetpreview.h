#pragma once

#include "formbuilderimagepickerfield.h"

#include <QWidget>

#include <chrono>

class QLabel;

namespace velko {

class AudioLengthProbe;

// What sits beside a picker to say what was chosen: a small picture of a photo, the length of an
// audio track, or a mark when the file is missing or cannot be read. Pictures come from the
// shared picture cache and lengths from an AudioLengthProbe, both read off the UI thread.
class AssetPreview : public QWidget
{
    Q_OBJECT

public:
    enum class Shown { Nothing, Reading, Thumbnail, Length, Missing, Unreadable };
    Q_ENUM(Shown)

    explicit AssetPreview(AssetType type, QWidget *parent = nullptr);

    // The full path of the chosen file; an empty path shows nothing.
    void setFile(const QString &path);
    QString file() const { return m_path; }

    Shown shown() const { return m_shown; }
    // The length shown ("03:25"), empty unless a length is shown.
    QString lengthText() const;
    // The picture shown, null unless a thumbnail is shown.
    QPixmap thumbnail() const;

    static constexpr int kThumbnailSide = 56;
    static constexpr int kMarkSide = 24;

signals:
    void shownChanged(Shown shown);

protected:
    void changeEvent(QEvent *event) override;

private:
    void readPicture();
    void takePicture(const QImage &picture);
    void showLength(std::chrono::milliseconds length);
    void showProblem();
    void setShown(Shown shown);
    void retranslate();

    AssetType m_type;
    QString m_path;
    Shown m_shown = Shown::Nothing;
    std::chrono::milliseconds m_length{0};
    QLabel *m_picture;
    QLabel *m_text;
    AudioLengthProbe *m_probe = nullptr;
};

} // namespace velko
