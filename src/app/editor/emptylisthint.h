#pragma once

#include "app/widgets/localizedtext.h"

#include <QLabel>

namespace velko {

// The line an empty list page shows in place of its cards, pointing to its add button
// (S::noRoutesYet, S::noExhibitsYet, S::noExcursionsYet).
class EmptyListHint : public QLabel
{
    Q_OBJECT

public:
    explicit EmptyListHint(LocalizedText text, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    LocalizedText m_text;
};

} // namespace velko
