#include "mainmodule.h"

#include "gradientimage.h"
#include "guidetext.h"
#include "picturebox.h"
#include "theme/theme.h"
#include "titleandchip.h"
#include "velkofileimage.h"

#include <QVBoxLayout>

namespace velko {

namespace {

QWidget *getHeader(const MainModuleModel &model, const QString &folder, double k)
{
    if (!model.imagePath)
        return new TitleAndChip(model, k);
    auto *picture = new GradientImage(new VelkoFileImage(*model.imagePath, folder));
    auto *box = new PictureBox(picture, new TitleAndChip(model, k), 0.925);
    box->setObjectName(QStringLiteral("mainPicture"));
    return box;
}

} // namespace

MainModule::MainModule(
    const MainModuleModel &model, const QString &projectFolder, double k, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("mainModule"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(getHeader(model, projectFolder, k));
    column->addSpacing(qRound(5 * k));
    if (model.description) {
        auto *description = new GuideText(
            *model.description, 18 * k, 400, Theme::onPrimary, Qt::AlignJustify | Qt::AlignTop);
        description->setObjectName(QStringLiteral("exhibitDescription"));
        description->setContentsMargins(qRound(20 * k), 0, qRound(20 * k), 0);
        column->addWidget(description);
    }
}

} // namespace velko
