#pragma once

#include <QWidget>

class QLabel;

namespace velko {

// Stands in place of an editor's form while its document has no content language: one centred
// line telling the author to press the plus button.
class NoLocalizationsFillter : public QWidget
{
    Q_OBJECT

public:
    // The line reads the same in every interface language, so it is not taken from the
    // catalogue: the words before the plus icon and after it.
    static inline const QString kBeforeIcon = QStringLiteral("Нажмите на ");
    static inline const QString kAfterIcon = QStringLiteral(" для добавления первого языка");

    explicit NoLocalizationsFillter(QWidget *parent = nullptr);

    // The whole line, with the icon as "+" (for tests and accessibility).
    QString text() const;

private:
    QLabel *m_before;
    QLabel *m_icon;
    QLabel *m_after;
};

} // namespace velko
