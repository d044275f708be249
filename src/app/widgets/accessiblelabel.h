#pragma once

#include "localizedtext.h"

#include <QObject>

class QWidget;

namespace velko {

// Gives a widget its name for screen readers, and optionally its description and tooltip, from
// the catalogue, and gives them again whenever the interface language changes. Meant for
// controls that show no text of their own: icon buttons, flags, pictures. Set again on the same
// widget, the texts are replaced.
class AccessibleLabel : public QObject
{
    Q_OBJECT

public:
    struct Texts
    {
        LocalizedText name;
        LocalizedText description = nullptr;
        // The name is shown as the tooltip too, as a sighted author needs it as much.
        bool tooltip = true;
    };

    static AccessibleLabel *set(QWidget *widget, Texts texts);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AccessibleLabel(QWidget *widget, Texts texts);
    void apply();

    QWidget *m_widget;
    Texts m_texts;
};

} // namespace velko
