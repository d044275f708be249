#include "photo.h"

#include "gradientimage.h"
#include "guidetext.h"
#include "picturebox.h"
#include "theme/theme.h"
#include "velkofileimage.h"

#include <QVBoxLayout>

namespace velko {

Photo::Photo(const PhotoModuleModel &model, const QString &projectFolder, double k, QWidget *parent)
    : QWidget(parent)
    , m_picture(new VelkoFileImage(model.imagePath, projectFolder))
{
    setObjectName(QStringLiteral("photo"));
    m_picture->setCornerRadius(6 * k);
    QWidget *picture = m_picture;
    QWidget *caption = nullptr;
    if (model.title) {
        picture = new GradientImage(m_picture);
        auto *label = new GuideText(
            *model.title, 24 * k, 400, Theme::onPrimary, Qt::AlignRight | Qt::AlignBottom);
        label->setObjectName(QStringLiteral("photoCaption"));
        caption = label;
    }
    const int margin = qRound(13 * k);
    auto *box = new PictureBox(picture, caption, 0.925, QMargins(margin, 0, margin, margin));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(qRound(20 * k), 0, qRound(20 * k), 0);
    layout->addWidget(box);
}

} // namespace velko
