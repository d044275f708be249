#include "gradientimage.h"

#include "velkofileimage.h"

#include <QVBoxLayout>

namespace velko {

GradientImage::GradientImage(VelkoFileImage *picture, QWidget *parent)
    : QWidget(parent)
    , m_picture(picture)
{
    setObjectName(QStringLiteral("gradientImage"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);
    // The fade is drawn into the picture's pixels where they are decoded (source-atop).
    picture->setFaded(true);
}

} // namespace velko
