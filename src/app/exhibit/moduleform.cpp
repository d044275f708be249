#include "moduleform.h"

#include "modulekindlook.h"

#include <QEvent>

namespace velko {

ModuleForm::ModuleForm(AdditionalModuleKind kind, FormModel *form, const QString &language,
    OnDelete onDelete, QWidget *parent)
    : ReorderableExpansionTile(
        moduleKindIcon(kind), localized(moduleKindTitle(kind)), {}, std::move(onDelete), parent)
    , m_kind(kind)
    , m_form(form)
    , m_language(language)
{
    setObjectName(QStringLiteral("moduleForm_") + additionalModuleKindName(kind));
    connect(this, &ReorderableExpansionTile::expandedChanged, this, [this](bool expanded) {
        if (expanded)
            ensureBuilt();
    });
}

void ModuleForm::setBuilder(std::function<void()> build)
{
    m_build = std::move(build);
    if (isExpanded())
        ensureBuilt();
}

void ModuleForm::ensureBuilt()
{
    if (m_built || !m_build)
        return;
    m_built = true;
    m_build();
    // A layout shows widgets added to a shown parent only on the next turn of the event loop;
    // the fields are there for the author (and for a save) at once.
    const auto made = childrenBox()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : made)
        child->setVisible(isExpanded());
}

void ModuleForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setTitle(localized(moduleKindTitle(m_kind)));
    ReorderableExpansionTile::changeEvent(event);
}

} // namespace velko
