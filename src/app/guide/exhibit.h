#pragma once

#include "guidemodels.h"

#include <QWidget>

namespace velko {

class QuizWithAnswers;

// The exhibit page's list: the main module, then each additional module followed by a divider.
class Exhibit : public QWidget
{
    Q_OBJECT

public:
    Exhibit(const ExhibitModel &model, const QString &projectFolder, double k,
        QWidget *parent = nullptr);

    // The blocks in order, dividers included.
    QList<QWidget *> items() const { return m_items; }

private:
    QList<QWidget *> m_items;
};

} // namespace velko
