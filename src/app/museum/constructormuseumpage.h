#pragma once

#include "app/editor/editorpage.h"
#include "core/museum/museumstate.h"

class QPushButton;

namespace velko {

class DocumentNotReadNotice;
class LocalizationScaffold;
class MuseumBloc;
class MuseumForm;

// The museum editor: credentials, location, names per language and photo of the one museum.
// It follows the pattern of EditorPage.
class ConstructorMuseumPage : public EditorPage
{
    Q_OBJECT

public:
    explicit ConstructorMuseumPage(QWidget *parent = nullptr);

    QString unsavedWorkName() const override;

    LocalizationScaffold *scaffold() const { return m_scaffold; }
    MuseumForm *museumForm() const;
    QPushButton *designButton() const { return m_design; }
    QPushButton *saveButton() const { return m_save; }

    // Shows the museum in the preview when its values are complete; otherwise names the first
    // missing field and shows its language.
    void design();

protected:
    void changeEvent(QEvent *event) override;
    void sendSave(const FormFields &values) override;
    void sendRemoveLanguage(const QString &tag) override;

private:
    void onState(const MuseumState &state);
    void showBody(const QString &language);

    MuseumBloc &m_bloc;
    LocalizationScaffold *m_scaffold;
    DocumentNotReadNotice *m_loadError;
    QPushButton *m_design;
    QPushButton *m_save;
    MuseumState m_state;
};

} // namespace velko
