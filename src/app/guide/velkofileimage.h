#pragma once

#include <QImage>
#include <QWidget>

namespace velko {

// A picture of the project folder, shown whole, centred and scaled down to the space it gets.
// A missing or unreadable file shows nothing. The picture is read off the UI thread.
class VelkoFileImage : public QWidget
{
    Q_OBJECT

public:
    VelkoFileImage(
        const QString &storedPath, const QString &projectFolder, QWidget *parent = nullptr);

    QString fullPath() const { return m_path; }
    // Whether a picture is drawn now (false while it is read and for a missing file).
    bool showsPicture() const { return !m_image.isNull(); }
    // Under the guide's colour fade (set by GradientImage).
    void setFaded(bool faded);
    bool isFaded() const { return m_faded; }
    // Clips the drawing to rounded corners of this radius.
    void setCornerRadius(double radius);
    // Asks for the picture again: a file replaced under the same name is read anew.
    void reload() { request(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void request();

    QString m_path;
    QString m_key;
    QImage m_image;
    bool m_faded = false;
    double m_radius = 0;
};

} // namespace velko
