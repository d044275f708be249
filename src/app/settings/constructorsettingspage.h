#pragma once

#include <QWidget>

namespace velko {

class DirectoryPicker;
class DividerWithText;
class LanguageChoice;

// The settings page: the project folder and the interface language.
class ConstructorSettingsPage : public QWidget
{
    Q_OBJECT

public:
    explicit ConstructorSettingsPage(QWidget *parent = nullptr);
    DirectoryPicker *directoryPicker() const { return m_directoryPicker; }
    LanguageChoice *languageChoice() const { return m_languageChoice; }

protected:
    void changeEvent(QEvent *event) override;

private:
    DividerWithText *m_folderTitle;
    DividerWithText *m_languageTitle;
    DirectoryPicker *m_directoryPicker;
    LanguageChoice *m_languageChoice;
};

} // namespace velko
