#pragma once

#include <QWidget>

namespace velko {

// The publication succeeded: the uploading title above a check mark.
class ExportCompletePage : public QWidget
{
    Q_OBJECT

public:
    explicit ExportCompletePage(QWidget *parent = nullptr);
};

} // namespace velko
