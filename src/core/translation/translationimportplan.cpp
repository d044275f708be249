#include "translationimportplan.h"

#include "core/models/fieldnames.h"
#include "translationinventory.h"

namespace velko {

namespace {

QStringList withLanguage(QStringList languages, const QString &language)
{
    if (!languages.contains(language))
        languages.append(language);
    return languages;
}

// Sets the translations of one item's form; true when a quiz text was among them.
FormFields translated(
    FormFields form, const QList<const TranslationChange *> &changes, const QString &language)
{
    bool quiz = false;
    for (const TranslationChange *change : changes) {
        form.insert(change->unit.field + QLatin1Char(' ') + language, change->newTarget);
        quiz = quiz || change->unit.field.startsWith(fieldnames::kQuizAnswerBase)
            || change->unit.field == fieldnames::kQuizQuestionBase;
    }
    const QString correct = fieldnames::kQuizCorrectAnswerBase + QLatin1Char(' ');
    // The answers keep their order in every language, so the correct one keeps its number.
    if (quiz && !form.containsNonEmpty(correct + language)
        && form.containsNonEmpty(correct + QStringLiteral("en")))
        form.insert(correct + language, form.value(correct + QStringLiteral("en")));
    return form;
}

// The item whose language list a text of the item is shown by: a module's is its exhibit's.
QString listOwner(const TranslatableItem &item)
{
    return item.kind == TranslatableItemKind::module
        ? QStringLiteral("exhibit/%1").arg(item.position)
        : item.id;
}

// The texts stored in the language, outside the language list, of every item whose list the
// changes may extend, apart from those the changes replace for sure.
QList<TranslationStoredText> revealedTexts(const TranslationInventory &inventory,
    const QList<TranslationChange> &changes, const QString &language)
{
    QSet<QString> owners;
    QSet<QString> replaced;
    for (const TranslationChange &change : changes) {
        const TranslatableItem *item = inventory.item(change.unit.itemId);
        if (!item || item->languages.contains(language))
            continue;
        owners.insert(listOwner(*item));
        if (!change.heldBack())
            replaced.insert(change.unit.id);
    }
    QList<TranslationStoredText> revealed;
    for (const TranslatableItem &item : inventory.items()) {
        if (!owners.contains(listOwner(item)))
            continue;
        for (const TranslatableField &field : item.fields) {
            const QString text = item.unlistedText(field.key, language);
            if (!text.isEmpty()
                && !replaced.contains(TranslationInventory::unitId(item.id, field.key)))
                revealed.append({item.id, field.key, text});
        }
    }
    return revealed;
}

} // namespace

TranslationImportPlan TranslationImportPlan::make(
    const TranslationInventory &inventory, const TranslationFile &file)
{
    TranslationImportPlan plan;
    plan.language = file.targetLanguage;
    for (const TranslationFileUnit &fileUnit : file.units) {
        const std::optional<TranslationUnit> unit
            = inventory.unit(fileUnit.id, file.targetLanguage);
        if (!unit) {
            plan.unknownIds.append(fileUnit.id);
            continue;
        }
        // An empty target is a text not translated yet, never an order to erase one; a copy of
        // the English text where there was no translation is a tool's placeholder; a target
        // as it was exported is one the translator left alone, though the author may have
        // changed the text since.
        if (fileUnit.target.isEmpty()
            || (fileUnit.base.isEmpty() && fileUnit.target == fileUnit.source)
            || fileUnit.target == unit->target || fileUnit.target == fileUnit.base) {
            ++plan.unchanged;
            continue;
        }
        TranslationChange change;
        change.unit = *unit;
        change.exportedSource = fileUnit.source;
        change.newTarget = fileUnit.target;
        change.base = fileUnit.base;
        if (fileUnit.source != unit->source)
            change.kind = TranslationChangeKind::sourceChanged;
        else if (unit->target != fileUnit.base)
            change.kind = TranslationChangeKind::conflict;
        else if (unit->target.isEmpty())
            change.kind = TranslationChangeKind::added;
        else
            change.kind = TranslationChangeKind::changed;
        plan.changes.append(change);
    }
    plan.revealed = revealedTexts(inventory, plan.changes, plan.language);
    return plan;
}

int TranslationImportPlan::appliedCount(const QSet<QString> &accepted) const
{
    return int(std::count_if(changes.cbegin(), changes.cend(),
        [&](const TranslationChange &c) { return !c.heldBack() || accepted.contains(c.unit.id); }));
}

int TranslationImportPlan::count(TranslationChangeKind kind) const
{
    return int(std::count_if(changes.cbegin(), changes.cend(),
        [kind](const TranslationChange &c) { return c.kind == kind; }));
}

TranslationDocuments TranslationImportPlan::applyTo(const TranslationDocuments &documents,
    const TranslationInventory &inventory, const QSet<QString> &accepted) const
{
    // The changes to apply, item by item, in the order first met.
    QStringList itemOrder;
    QHash<QString, QList<const TranslationChange *>> byItem;
    for (const TranslationChange &change : changes) {
        if (change.heldBack() && !accepted.contains(change.unit.id))
            continue;
        if (!byItem.contains(change.unit.itemId))
            itemOrder.append(change.unit.itemId);
        byItem[change.unit.itemId].append(&change);
    }

    TranslationDocuments result = documents;
    for (const QString &itemId : itemOrder) {
        const TranslatableItem *item = inventory.item(itemId);
        if (!item)
            continue;
        const QList<const TranslationChange *> &itemChanges = byItem.value(itemId);
        switch (item->kind) {
        case TranslatableItemKind::museum:
            if (result.museum)
                result.museum = result.museum->copyWith(
                    withLanguage(result.museum->localizations(), language),
                    translated(result.museum->formFields(), itemChanges, language));
            break;
        case TranslatableItemKind::excursion: {
            // By its place in the list: a hand-edited file may give two excursions one ID.
            ConstructorPartialExcursionModel &excursion = result.excursions[item->listPosition];
            excursion = excursion.copyWith(withLanguage(excursion.localizations(), language),
                translated(excursion.formFields(), itemChanges, language));
            break;
        }
        case TranslatableItemKind::exhibit: {
            ConstructorPartialExhibitModel &exhibit = result.exhibits[item->position];
            exhibit = exhibit.copyWith(withLanguage(exhibit.localizations(), language),
                translated(exhibit.formFields(), itemChanges, language));
            break;
        }
        case TranslatableItemKind::module: {
            ConstructorPartialExhibitModel &exhibit = result.exhibits[item->position];
            QList<PartialModulePtr> modules = exhibit.modules();
            const PartialModulePtr &module = modules.at(item->modulePosition);
            modules[item->modulePosition]
                = std::make_shared<const ConstructorPartialAdditionalModuleModel>(
                    module->kind(), translated(module->formFields(), itemChanges, language));
            exhibit = exhibit.copyWith(
                withLanguage(exhibit.localizations(), language), std::nullopt, modules);
            break;
        }
        case TranslatableItemKind::route: {
            ConstructorPartialRouteModel &route = result.routes[item->position];
            route = route.copyWith(withLanguage(route.localizations(), language),
                translated(route.formFields(), itemChanges, language));
            break;
        }
        }
    }
    return result;
}

} // namespace velko
