#pragma once

#include "guidemodels.h"

#include <QWidget>

namespace velko {

// An interesting-fact module: optional heading, the icon of its type and the text, centred.
class InterestingFact : public QWidget
{
    Q_OBJECT

public:
    InterestingFact(const InterestingFactModuleModel &model, double k, QWidget *parent = nullptr);

    // The icon that marks a type: a graduation cap, a question mark or a magnifying glass.
    static QString iconOf(InterestingFactType type);
};

} // namespace velko
