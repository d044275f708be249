#pragma once

#include "guidemodels.h"

#include <QWidget>

namespace velko {

// A paragraph module: an optional heading over a justified text.
class Paragraph : public QWidget
{
    Q_OBJECT

public:
    Paragraph(const ParagraphModuleModel &model, double k, QWidget *parent = nullptr);
};

} // namespace velko
