#pragma once

#include "guidemodels.h"

#include <QWidget>

namespace velko {

class MainModule;

// The exhibit page's list: the main module, then each additional module followed by a divider.
class Exhibit : public QWidget
{
    Q_OBJECT

public:
    Exhibit(const ExhibitModel &model, const QString &projectFolder, double k,
        QWidget *parent = nullptr);

    // The blocks in order, dividers included.
    QList<QWidget *> items() const { return m_items; }
    // Shows a model that differs from the shown one in its texts only (another language of the
    // exhibit, or an edited text) in the views as they are; false, changing nothing, when the
    // model has other blocks, pictures or optional texts and the page has to be built again.
    bool setTexts(const ExhibitModel &model);

private:
    QWidget *moduleView(const Module &module, const QString &projectFolder) const;

    ExhibitModel m_model;
    double m_k;
    MainModule *m_main;
    // One view a module, in the model's order.
    QList<QWidget *> m_modules;
    QList<QWidget *> m_items;
};

} // namespace velko
