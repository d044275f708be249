#pragma once

#include "guidemodels.h"

#include <QWidget>

namespace velko {

// The exhibit's own block: picture with number and title over it (or the title alone), then the
// description.
class MainModule : public QWidget
{
    Q_OBJECT

public:
    MainModule(const MainModuleModel &model, const QString &projectFolder, double k,
        QWidget *parent = nullptr);
};

} // namespace velko
