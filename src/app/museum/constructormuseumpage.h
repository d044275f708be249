#pragma once

#include "app/editor/bloceditor.h"
#include "core/museum/museumbloc.h"
#include "core/museum/museumstate.h"

namespace velko {

class MuseumForm;

// The open document, which the editor's history holds; nothing while the list is shown.
const ConstructorPartialMuseumModel *openDocument(const MuseumState &state);

// The museum editor: credentials, location, names per language and photo of the one museum.
class ConstructorMuseumPage : public BlocEditor<MuseumBloc>
{
    Q_OBJECT

public:
    explicit ConstructorMuseumPage(QWidget *parent = nullptr);

    MuseumForm *museumForm() const;

    void design() override;

protected:
    void showBody(const std::optional<QString> &language) override;
    void saveDocument(const FormFields &values) override;
};

} // namespace velko
