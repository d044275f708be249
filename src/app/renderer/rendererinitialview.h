#pragma once

#include <QWidget>

class QLabel;

namespace velko {

// What the phone shows before the first preview: the logo and a hint to press Design.
class RendererInitialView : public QWidget
{
    Q_OBJECT

public:
    explicit RendererInitialView(QWidget *parent = nullptr);
    QString hint() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *m_logo;
    QLabel *m_hint;
};

} // namespace velko
