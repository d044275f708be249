#pragma once

#include "app/widgets/dialogframe.h"
#include "core/translation/translationfileformat.h"
#include "core/translation/translationinventory.h"

#include <QSet>

#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace velko {

// What to send to the translator.
struct TranslationExportChoice
{
    QString language;
    // None means every item.
    QSet<QString> itemIds;
    TranslationFileFormat format = TranslationFileFormat::xliff;
    // Untranslated texts carry their English text as a placeholder target.
    bool fillWithSource = false;
};

// Asks for the target language, the items (all by default), the file format and whether
// untranslated texts carry their English text as the target.
class TranslationExportDialog : public DialogFrame
{
    Q_OBJECT

public:
    TranslationExportDialog(const TranslationInventory &inventory, QWidget *anyWidgetInWindow);

    static QCoro::Task<std::optional<TranslationExportChoice>> ask(
        QWidget *anyWidgetInWindow, const TranslationInventory &inventory);

    TranslationExportChoice choice() const;
    QComboBox *languageBox() const { return m_language; }
    QListWidget *itemList() const { return m_items; }
    QRadioButton *csvButton() const { return m_csv; }
    QCheckBox *fillWithSourceBox() const { return m_fillWithSource; }
    QPushButton *exportButton() const { return m_export; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_title;
    QLabel *m_languageLabel;
    QComboBox *m_language;
    QLabel *m_itemsLabel;
    QCheckBox *m_all;
    QListWidget *m_items;
    QLabel *m_formatLabel;
    QRadioButton *m_xliff;
    QRadioButton *m_csv;
    QCheckBox *m_fillWithSource;
    QPushButton *m_export;
    QPushButton *m_cancel;
    QList<TranslatableItem> m_itemList;
};

} // namespace velko
