#pragma once

#include <QLineEdit>

namespace velko {

// The search field above an editor's list: a magnifier, the catalogue's placeholder and
// accessible name (worded anew with the interface language), a button that clears it; Escape
// clears what is typed, and goes on to the window once there is nothing to clear.
class ListSearchField : public QLineEdit
{
    Q_OBJECT

public:
    explicit ListSearchField(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool clearsOn(const QKeyEvent *event) const;
    void retranslate();
};

} // namespace velko
