#pragma once

#include <QWidget>

class QLabel;

namespace velko {

// The strip across the top of the window while publications go to another guide service than
// the build's (a museum's test or staging service chosen with --service), naming it, so that
// nobody publishes there unaware.
class ServiceBanner : public QWidget
{
    Q_OBJECT

public:
    explicit ServiceBanner(const QString &baseUrl, QWidget *parent = nullptr);
    QString text() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void showText();

    QString m_baseUrl;
    QLabel *m_label;
};

} // namespace velko
