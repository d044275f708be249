#pragma once

#include <QWidget>

#include <optional>

class QLabel;

namespace velko {

// Above an editor page whose document could not be read: what happened and what will happen,
// in the interface language ("texts/routes.json could not be read; it will be kept aside as …
// when you save"), and the technical reason as a second, smaller line.
class DocumentNotReadNotice : public QWidget
{
    Q_OBJECT

public:
    explicit DocumentNotReadNotice(QWidget *parent = nullptr);

    // The read error of the state ("<file>: <reason>", as the stores give it); nothing hides
    // the notice.
    void setError(const std::optional<QString> &error);

    QLabel *message() const { return m_message; }
    QLabel *reason() const { return m_reason; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    std::optional<QString> m_error;
    QLabel *m_message;
    QLabel *m_reason;
};

} // namespace velko
