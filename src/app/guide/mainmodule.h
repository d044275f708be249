#pragma once

#include "guidemodels.h"

#include <QWidget>

namespace velko {

class GuideText;
class TitleAndChip;

// The exhibit's own block: picture with number and title over it (or the title alone), then the
// description.
class MainModule : public QWidget
{
    Q_OBJECT

public:
    MainModule(const MainModuleModel &model, const QString &projectFolder, double k,
        QWidget *parent = nullptr);

    // The texts of a model that differs from the shown one in its texts only.
    void setTexts(const MainModuleModel &model);

private:
    TitleAndChip *m_title;
    GuideText *m_description = nullptr;
};

} // namespace velko
