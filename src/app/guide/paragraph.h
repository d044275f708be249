#pragma once

#include "guidemodels.h"

#include <QWidget>

namespace velko {

class GuideText;

// A paragraph module: an optional heading over a justified text.
class Paragraph : public QWidget
{
    Q_OBJECT

public:
    Paragraph(const ParagraphModuleModel &model, double k, QWidget *parent = nullptr);

    // The texts of a model that has a title where the shown one has.
    void setTexts(const ParagraphModuleModel &model);

private:
    GuideText *m_title = nullptr;
    GuideText *m_text;
};

} // namespace velko
