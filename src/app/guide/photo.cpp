/*
 * Shows a photo with corners rounded by 6·k inside a PictureBox of aspect 0.925. Only when the
 * model has a title is the photo wrapped in a gradient and a caption laid over the bottom right.
 * Otherwise the box has no overlay.
 */
#include "photo.h"

#include "gradientimage.h"
#include "guidetext.h"
#include "picturebox.h"
#include "app/theme/theme.h"
#include "velkofileimage.h"

#include <QVBoxLayout>

namespace velko {

Photo::Photo(const PhotoModuleModel &model, const QString &projectFolder, double k, QWidget *parent)
    : QWidget(parent)
    , m_picture(new VelkoFileImage(model.imagePath, projectFolder))
{
    setObjectName(QStringLiteral("photo"));
    m_picture->setCornerRadius(6 * k);
    // Without a title, the bare image is placed in the box and m_caption stays null, so the box
    // gets no overlay.
    QWidget *picture = m_picture;
    if (model.title) {
        picture = new GradientImage(m_picture);
        m_caption = new GuideText(
            *model.title, 24 * k, 400, Theme::onPrimary, Qt::AlignRight | Qt::AlignBottom);
        m_caption->setObjectName(QStringLiteral("photoCaption"));
    }
    const int margin = qRound(13 * k);
    // Caption margins are 13·k on the left, right and bottom, and none on top.
    auto *box = new PictureBox(picture, m_caption, 0.925, QMargins(margin, 0, margin, margin));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(qRound(20 * k), 0, qRound(20 * k), 0);
    layout->addWidget(box);
}

void Photo::setTexts(const PhotoModuleModel &model)
{
    // Only a caption built at construction is updated.
    if (m_caption)
        m_caption->setText(model.title.value_or(QString()));
}

} // namespace velko
