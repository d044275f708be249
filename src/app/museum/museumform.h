#pragma once

#include "core/form/formconversion.h"

#include <QScrollArea>

class QPushButton;

namespace velko {

class FormModel;

// The museum's fields for one content language, in four sections: publishing credentials,
// location, name and photo.
class MuseumForm : public QScrollArea
{
    Q_OBJECT

public:
    MuseumForm(FormModel *form, const QString &language, const FieldValidators &validators,
        std::function<void()> onUpload, QWidget *parent = nullptr);

    QString language() const { return m_language; }
    QPushButton *uploadButton() const { return m_upload; }

protected:
    void changeEvent(QEvent *event) override;

private:
    QString m_language;
    QPushButton *m_upload;
};

} // namespace velko
