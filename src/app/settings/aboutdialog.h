#pragma once

#include "app/widgets/dialogframe.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace velko {

// About Velko Constructor: the name, the version the program was built as, and the components it
// carries or uses with their licences. Opened from the settings page; Close or Escape closes it.
class AboutDialog : public DialogFrame
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *anyWidgetInWindow);

    QLabel *versionLabel() const { return m_version; }
    QTreeWidget *components() const { return m_components; }
    QLabel *licenceTextsLabel() const { return m_licenceTexts; }

    // The package's copyright file, which holds the licence texts, beside the installed assets
    // (<prefix>/share/doc/velko-constructor/copyright); empty where there is none (a build tree).
    static QString licenceFile(const QString &assetsRoot);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_title;
    QLabel *m_version;
    QLabel *m_componentsTitle;
    QTreeWidget *m_components;
    QLabel *m_licenceTexts;
    QPushButton *m_close;
    QString m_licenceFile;
};

} // namespace velko
