#pragma once

#include "guidemodels.h"

#include <QWidget>

namespace velko {

class GuideText;

// An interesting-fact module: optional heading, the icon of its type and the text, centred.
class InterestingFact : public QWidget
{
    Q_OBJECT

public:
    InterestingFact(const InterestingFactModuleModel &model, double k, QWidget *parent = nullptr);

    // The texts of a model that has a title where the shown one has.
    void setTexts(const InterestingFactModuleModel &model);

    // The icon that marks a type: a graduation cap, a question mark or a magnifying glass.
    static QString iconOf(InterestingFactType type);

private:
    GuideText *m_title = nullptr;
    GuideText *m_text;
};

} // namespace velko
