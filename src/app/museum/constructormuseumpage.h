#pragma once

#include "museum/museumstate.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace velko {

class FormModel;
class LocalizationScaffold;
class MuseumBloc;
class MuseumForm;

// The museum editor: credentials, location, names per language and photo of the one museum.
class ConstructorMuseumPage : public QWidget
{
    Q_OBJECT

public:
    explicit ConstructorMuseumPage(QWidget *parent = nullptr);

    FormModel *form() const { return m_form; }
    LocalizationScaffold *scaffold() const { return m_scaffold; }
    MuseumForm *museumForm() const;
    QPushButton *designButton() const { return m_design; }
    QPushButton *saveButton() const { return m_save; }

    // Sends every value of the form to be saved, valid or not.
    void save();
    // Shows the museum in the preview when its values are complete.
    void design();

protected:
    void changeEvent(QEvent *event) override;

private:
    void onState(const MuseumState &state);
    void resetForm(const MuseumState &state);
    void showBody(const QString &language);
    // The document's stored values with everything typed since over them.
    FormFields currentValues() const;

    MuseumBloc &m_bloc;
    FormModel *m_form = nullptr;
    LocalizationScaffold *m_scaffold;
    QLabel *m_loadError;
    QPushButton *m_design;
    QPushButton *m_save;
    MuseumState m_state;
    bool m_edited = false;
};

} // namespace velko
