/*
 * Builds the exhibit's top block as a column. The header is either the title-and-chip view alone
 * or a picture box where that view sits over a gradient-faded photo. An optional justified
 * description follows. The title widget is kept in m_title whichever header is chosen, so setTexts
 * can update it in both layouts.
 */
#include "mainmodule.h"

#include "gradientimage.h"
#include "guidetext.h"
#include "picturebox.h"
#include "app/theme/theme.h"
#include "titleandchip.h"
#include "velkofileimage.h"

#include <QVBoxLayout>

namespace velko {

namespace {

// Returns the title itself when there is no image. Otherwise the PictureBox reparents the title as
// its overlay, at a width-to-height ratio of 0.925.
QWidget *getHeader(const MainModuleModel &model, TitleAndChip *title, const QString &folder)
{
    if (!model.imagePath)
        return title;
    auto *picture = new GradientImage(new VelkoFileImage(*model.imagePath, folder));
    auto *box = new PictureBox(picture, title, 0.925);
    box->setObjectName(QStringLiteral("mainPicture"));
    return box;
}

} // namespace

MainModule::MainModule(
    const MainModuleModel &model, const QString &projectFolder, double k, QWidget *parent)
    : QWidget(parent)
    , m_title(new TitleAndChip(model, k))
{
    setObjectName(QStringLiteral("mainModule"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(getHeader(model, m_title, projectFolder));
    // The 5·k gap comes before the description and is added even when there is none.
    column->addSpacing(qRound(5 * k));
    if (model.description) {
        m_description = new GuideText(
            *model.description, 18 * k, 400, Theme::onPrimary, Qt::AlignJustify | Qt::AlignTop);
        m_description->setObjectName(QStringLiteral("exhibitDescription"));
        m_description->setContentsMargins(qRound(20 * k), 0, qRound(20 * k), 0);
        column->addWidget(m_description);
    }
}

void MainModule::setTexts(const MainModuleModel &model)
{
    m_title->setTexts(model);
    // The description is updated only if it was built at construction; a missing one is never
    // added.
    if (m_description)
        m_description->setText(model.description.value_or(QString()));
}

} // namespace velko
