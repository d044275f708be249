#pragma once

#include "app/widgets/dialogframe.h"

#include <QStringList>

#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;

namespace velko {

class FlagGrid;

enum class LanguageDialogType { languageAddition, languageRemoval };

// The dialog through which the author adds a content language to a document or removes one.
// It keeps one selected tag: "en" at first when English is offered for addition, none otherwise
// (a removal must never act on a language the author did not choose). The button, enabled while
// a tag is selected, passes it to the callback and closes.
// Laid out against a 1920 x 1080 design.
class LanguageDialog : public DialogFrame
{
    Q_OBJECT

public:
    using OnChosen = std::function<void(const QString &tag)>;

    LanguageDialog(OnChosen onChosen, QStringList currentLanguages, LanguageDialogType type,
        QWidget *anyWidgetInWindow);

    // The flags the dialog offers: for addition, the content languages not yet present, in the
    // order of the offered list; for removal, the current languages in their order.
    static QStringList offeredTags(const QStringList &currentLanguages, LanguageDialogType type);

    LanguageDialogType type() const { return m_type; }
    QString selectedTag() const { return m_selected; }
    void select(const QString &tag);

    FlagGrid *grid() const { return m_grid; }
    QPushButton *button() const { return m_button; }
    QScrollArea *scrollArea() const { return m_scroll; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void choose();

    OnChosen m_onChosen;
    LanguageDialogType m_type;
    QString m_selected;
    QLabel *m_title;
    QScrollArea *m_scroll;
    FlagGrid *m_grid;
    QPushButton *m_button;
};

} // namespace velko
