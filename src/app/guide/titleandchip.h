#pragma once

#include "guidemodels.h"

#include <QWidget>

namespace velko {

// The exhibit's number chip beside its title and subtitle, aligned to the bottom right.
class TitleAndChip : public QWidget
{
    Q_OBJECT

public:
    TitleAndChip(const MainModuleModel &model, double k, QWidget *parent = nullptr);
};

} // namespace velko
