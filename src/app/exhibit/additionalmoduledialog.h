#pragma once

#include "app/widgets/dialogframe.h"
#include "core/documents/additionalmodulekind.h"

#include <QList>

#include <functional>

class QLabel;
class QPushButton;

namespace velko {

class ConstructorSelectionCard;

// The dialog that adds a module to an exhibit: four cards (quiz, photo, paragraph, interesting
// fact), of which the selected one is highlighted (the quiz at first), and "Add", which passes
// the selected kind to the callback and closes. Laid out against a 1920 x 1080 design.
class AdditionalModuleDialog : public DialogFrame
{
    Q_OBJECT

public:
    using OnChosen = std::function<void(AdditionalModuleKind kind)>;

    AdditionalModuleDialog(OnChosen onChosen, QWidget *anyWidgetInWindow);

    AdditionalModuleKind selectedKind() const { return m_selected; }
    void select(AdditionalModuleKind kind);
    // The cards in the order shown: quiz, photo, paragraph, interesting fact.
    const QList<ConstructorSelectionCard *> &cards() const { return m_cards; }
    QPushButton *addButton() const { return m_add; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void choose();

    OnChosen m_onChosen;
    AdditionalModuleKind m_selected = AdditionalModuleKind::quiz;
    QLabel *m_title;
    QList<ConstructorSelectionCard *> m_cards;
    QPushButton *m_add;
};

} // namespace velko
