#pragma once

#include "localizationappbar.h"
#include "nolocalizationsfillter.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace velko {

// An editor page's frame: the language bar at the top and the editor's form below it, filling
// the rest. While the document has no language, the hint of NoLocalizationsFillter stands in
// place of the form.
//
// The scaffold owns the body. A body is kept only while there is a language to show it for:
// with no languages the scaffold drops it (hidden at once, deleted on the next turn of the event
// loop, so its form fields stop counting as shown), and a body set then is dropped too. After
// the first language arrives, set the body anew.
class LocalizationScaffold : public QWidget
{
    Q_OBJECT

public:
    using OnTabTapped = LocalizationAppBar::OnTabTapped;
    using OnLanguage = LocalizationAppBar::OnLanguage;

    LocalizationScaffold(QStringList languages, QWidget *body, OnTabTapped onTabTapped,
        OnLanguage onLanguageRemovalDialogPress, OnLanguage onLanguageAdditionDialogPress,
        QList<QWidget *> leadingActions = {}, QList<QWidget *> trailingActions = {},
        QWidget *parent = nullptr);

    // The tabs follow the languages; selectedIndex (-1 for none) marks the shown language.
    void setLanguages(const QStringList &languages, int selectedIndex = -1);
    // Replaces (and deletes) the previous body.
    void setBody(QWidget *body);

    QWidget *body() const { return m_body; }
    LocalizationAppBar *appBar() const { return m_appBar; }
    // The hint, while there are no languages; nothing otherwise.
    NoLocalizationsFillter *fillter() const { return m_fillter; }

private:
    void showBodyOrFillter();
    void discard(QWidget *widget);

    LocalizationAppBar *m_appBar;
    QVBoxLayout *m_column;
    QPointer<QWidget> m_body;
    QPointer<NoLocalizationsFillter> m_fillter;
};

} // namespace velko
