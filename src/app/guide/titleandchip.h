#pragma once

#include "guidemodels.h"

#include <QWidget>

namespace velko {

class GuideText;

// The exhibit's number chip beside its title and subtitle, aligned to the bottom right.
class TitleAndChip : public QWidget
{
    Q_OBJECT

public:
    TitleAndChip(const MainModuleModel &model, double k, QWidget *parent = nullptr);

    // The texts of a model that has a subtitle where the shown one has.
    void setTexts(const MainModuleModel &model);

private:
    GuideText *m_title;
    GuideText *m_subtitle = nullptr;
};

} // namespace velko
