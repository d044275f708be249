#pragma once

#include "l10n/s.h"

#include <QLabel>

namespace velko {

// Stands in a tab whose editor is not there yet: shows the tab's title.
class PlaceholderPage : public QLabel
{
    Q_OBJECT

public:
    using Title = QString (S::*)() const;
    PlaceholderPage(Title title, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    Title m_title;
};

} // namespace velko
