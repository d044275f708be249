#pragma once

#include "app/widgets/localizedtext.h"
#include "app/form/section.h"

namespace velko {

// A Section whose title comes from the catalogue and follows the interface language.
class LocalizedSection : public Section
{
    Q_OBJECT

public:
    LocalizedSection(LocalizedText title, QWidget *content, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    LocalizedText m_title;
};

} // namespace velko
