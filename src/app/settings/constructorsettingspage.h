#pragma once

#include <QWidget>

class QPushButton;

namespace velko {

class DirectoryPicker;
class DividerWithText;
class LanguageChoice;

// The settings page: the project folder, the interface language, and the About box.
class ConstructorSettingsPage : public QWidget
{
    Q_OBJECT

public:
    explicit ConstructorSettingsPage(QWidget *parent = nullptr);
    DirectoryPicker *directoryPicker() const { return m_directoryPicker; }
    LanguageChoice *languageChoice() const { return m_languageChoice; }
    QPushButton *aboutButton() const { return m_about; }

protected:
    void changeEvent(QEvent *event) override;

private:
    DividerWithText *m_folderTitle;
    DividerWithText *m_languageTitle;
    DirectoryPicker *m_directoryPicker;
    LanguageChoice *m_languageChoice;
    QPushButton *m_about;
};

} // namespace velko
