/*
 * Builds the inventory from the saved documents as one TranslatableItem per museum, excursion,
 * exhibit, shown module and route. Each item carries its form, its translatable field keys and,
 * per field, a bit for each listed language saying whether text is stored there. Unit ids join an
 * item id and a field key with a slash. unit() splits them again at the last slash to find the
 * item, so item ids may hold slashes but a field key must not. units() and unit() both build
 * through makeUnit, which takes the English source, a target only where one is stored, and a note
 * made from describe() and fieldDescription().
 */
#include "translationinventory.h"

#include "core/models/fieldnames.h"
#include "translationdocuments.h"
#include "core/utils/contentlanguages.h"

#include <algorithm>
#include <functional>

namespace velko {

namespace fn = fieldnames;

namespace {

// The key of the answer at a zero-based index; fieldDescription reads the number back after the
// blank and adds 1, so index 2 is shown as answer 3.
QString quizAnswerKey(int index)
{
    return fn::kQuizAnswerBase + QLatin1Char(' ') + QString::number(index);
}

// Which of the item's languages each field has a text in; other values (numbers, null, "") are
// no text. A stored name is a field's base name, a blank and a language tag without blanks: one
// pass over the form finds them all.
QList<TranslatableField> readFields(
    const FormFields &form, const QStringList &languages, const QStringList &keys)
{
    // Each field starts with one cleared bit per listed language, in list order; bits are only
    // ever set below.
    QList<TranslatableField> fields;
    fields.reserve(keys.size());
    for (const QString &key : keys)
        fields.append(TranslatableField{key, QBitArray(languages.size())});
    for (const FormFields::Entry &entry : form) {
        const QString &name = entry.first;
        // The tag is whatever follows the last blank, so a base name may hold blanks itself: a
        // quiz answer key "X 2" stored as "X 2 de" splits into "X 2" and "de". A blank at position
        // 0 or at the very end leaves no base or no tag, and the entry is skipped.
        const qsizetype blank = name.lastIndexOf(QLatin1Char(' '));
        if (blank <= 0 || blank + 1 >= name.size())
            continue;
        const QStringView base = QStringView(name).first(blank);
        // Entries whose base is not one of this kind's keys are other form data and are ignored.
        const auto field = std::find_if(fields.begin(), fields.end(),
            [base](const TranslatableField &candidate) { return candidate.key == base; });
        if (field == fields.end())
            continue;
        const FormValue &value = entry.second;
        if (!value.isText() || value.text().isEmpty())
            continue;
        // A tag outside the item's language list sets no bit, so text stored there counts as no
        // text in this table.
        const qsizetype listed = languages.indexOf(QStringView(name).sliced(blank + 1));
        if (listed >= 0)
            field->filled.setBit(listed);
    }
    return fields;
}

QString curlyQuoted(const QString &name)
{
    // The leading blank lets callers append the result straight after the kind word; an empty name
    // adds nothing, giving plain "Museum".
    return name.isEmpty() ? QString() : QStringLiteral(" \u201C%1\u201D").arg(name);
}

// What the translator needs to know about a field: what it is and how the guide app shows it.
// The guide app cuts no text: long titles scroll, long answers shrink to fit their box.
QString fieldDescription(const QString &key)
{
    // Exact keys are tested first; quiz answer keys carry a number after the blank and are matched
    // by prefix last. An unknown key is returned as it is.
    if (key == fn::kMuseumNameBase)
        return QStringLiteral("museum name, shown on the museum's card in the guide app");
    if (key == fn::kExcursionNameBase)
        return QStringLiteral("excursion name, shown on the excursion's card");
    if (key == fn::kExhibitTitleBase)
        return QStringLiteral("exhibit title, shown on one line in the title bar; a longer "
                              "title scrolls");
    if (key == fn::kExhibitSubtitleBase)
        return QStringLiteral("exhibit subtitle, a second line under the title");
    if (key == fn::kExhibitDescriptionBase)
        return QStringLiteral("exhibit description, the main text of the exhibit's page");
    if (key == fn::kImageTitleBase)
        return QStringLiteral("photo caption");
    if (key == fn::kParagraphTitleBase)
        return QStringLiteral("paragraph title");
    if (key == fn::kParagraphTextBase)
        return QStringLiteral("paragraph text");
    if (key == fn::kInterestingFactTitleBase)
        return QStringLiteral("title of an interesting fact");
    if (key == fn::kInterestingFactTextBase)
        return QStringLiteral("text of an interesting fact");
    if (key == fn::kQuizQuestionBase)
        return QStringLiteral("quiz question");
    if (key == fn::kRouteTextBase)
        return QStringLiteral("directions from one exhibit to the next");
    if (key.startsWith(fn::kQuizAnswerBase)) {
        return QStringLiteral("quiz answer %1; keep the answers in their order, the number of "
                              "the correct one is shared by all languages; a long answer is "
                              "shrunk to fit its button")
            .arg(key.section(QLatin1Char(' '), 1).toInt() + 1);
    }
    return key;
}

// shownPosition and moduleCount are read only for modules. Positions are shown counted from 1,
// except an excursion's, which is its ID.
QString itemDescription(const TranslatableItem &item, int shownPosition, int moduleCount)
{
    switch (item.kind) {
    case TranslatableItemKind::museum:
        return QStringLiteral("Museum") + curlyQuoted(item.name);
    case TranslatableItemKind::excursion:
        return QStringLiteral("Excursion%1 (ID %2)").arg(curlyQuoted(item.name)).arg(item.position);
    case TranslatableItemKind::exhibit:
        return QStringLiteral("Exhibit%1 (number %2 in the exhibit list)")
            .arg(curlyQuoted(item.name))
            .arg(item.position + 1);
    case TranslatableItemKind::module:
        return QStringLiteral("Exhibit%1 (number %2 in the exhibit list), %3 module %4 of %5")
            .arg(curlyQuoted(item.name))
            .arg(item.position + 1)
            .arg(additionalModuleKindName(item.moduleKind))
            .arg(shownPosition + 1)
            .arg(moduleCount);
    case TranslatableItemKind::route:
        return QStringLiteral("Route%1 (number %2 in the route list)")
            .arg(curlyQuoted(item.name))
            .arg(item.position + 1);
    }
    return {};
}

} // namespace

// moduleKind is read only for module items, since every other kind returns in the first switch. A
// quiz gets its question, then kQuizAnswerCount answers numbered from 0.
QStringList TranslationInventory::fieldKeys(
    TranslatableItemKind kind, AdditionalModuleKind moduleKind)
{
    switch (kind) {
    case TranslatableItemKind::museum:
        return {fn::kMuseumNameBase};
    case TranslatableItemKind::excursion:
        return {fn::kExcursionNameBase};
    case TranslatableItemKind::exhibit:
        return {fn::kExhibitTitleBase, fn::kExhibitSubtitleBase, fn::kExhibitDescriptionBase};
    case TranslatableItemKind::route:
        return {fn::kRouteTextBase};
    case TranslatableItemKind::module:
        break;
    }
    switch (moduleKind) {
    case AdditionalModuleKind::photo:
        return {fn::kImageTitleBase};
    case AdditionalModuleKind::paragraph:
        return {fn::kParagraphTitleBase, fn::kParagraphTextBase};
    case AdditionalModuleKind::fact:
        return {fn::kInterestingFactTitleBase, fn::kInterestingFactTextBase};
    case AdditionalModuleKind::quiz: {
        QStringList keys{fn::kQuizQuestionBase};
        for (int i = 0; i < fn::kQuizAnswerCount; ++i)
            keys.append(quizAnswerKey(i));
        return keys;
    }
    }
    return {};
}

// The slash added here is the one unit() splits on, so a field key carrying its own slash could
// never be found again.
QString TranslationInventory::unitId(const QString &itemId, const QString &fieldKey)
{
    return itemId + QLatin1Char('/')
        + QString(fieldKey).replace(QLatin1Char(' '), QLatin1Char('-'));
}

// Items are appended in a fixed order: museum, excursions, each exhibit directly followed by its
// modules, then routes. describe() relies on a module's siblings sitting right next to it.
TranslationInventory TranslationInventory::fromDocuments(const TranslationDocuments &documents)
{
    TranslationInventory inventory;
    QList<TranslatableItem> &items = inventory.m_items;

    if (documents.museum) {
        TranslatableItem museum;
        museum.kind = TranslatableItemKind::museum;
        museum.id = QStringLiteral("museum");
        museum.languages = documents.museum->localizations();
        museum.form = documents.museum->formFields();
        museum.fields = readFields(museum.form, museum.languages, fieldKeys(museum.kind, {}));
        museum.name = museum.text(fn::kMuseumNameBase, QStringLiteral("en"));
        items.append(museum);
    }
    QSet<int> excursionIds;
    for (qsizetype x = 0; x < documents.excursions.size(); ++x) {
        const ConstructorPartialExcursionModel &excursion = documents.excursions.at(x);
        TranslatableItem item;
        item.kind = TranslatableItemKind::excursion;
        // For an excursion, position holds its ID rather than its index; listPosition keeps the
        // index that applyTo uses to reach it.
        item.position = int(excursion.excursionID());
        item.listPosition = int(x);
        item.id = QStringLiteral("excursion/%1").arg(item.position);
        // An ID repeated by a hand-edited file: the first excursion keeps the plain id, a later
        // one is told apart by its place in the list, so every unit id stays unique.
        if (excursionIds.contains(item.position))
            item.id += QStringLiteral("@%1").arg(x);
        excursionIds.insert(item.position);
        item.name = excursion.getName().value_or(QString());
        item.languages = excursion.localizations();
        item.form = excursion.formFields();
        item.fields = readFields(item.form, item.languages, fieldKeys(item.kind, {}));
        items.append(item);
    }
    for (qsizetype e = 0; e < documents.exhibits.size(); ++e) {
        const ConstructorPartialExhibitModel &exhibit = documents.exhibits.at(e);
        TranslatableItem item;
        item.kind = TranslatableItemKind::exhibit;
        item.position = int(e);
        item.listPosition = int(e);
        item.id = QStringLiteral("exhibit/%1").arg(e);
        item.name = exhibit.getName().value_or(QString());
        item.languages = exhibit.localizations();
        item.form = exhibit.formFields();
        item.fields = readFields(item.form, item.languages, fieldKeys(item.kind, {}));
        items.append(item);
        // Modules follow modulesOrder, and indexes outside the module list are skipped;
        // modulePosition is the index in modules(), not the shown place, which describe() works
        // out.
        for (const int m : exhibit.modulesOrder()) {
            if (m < 0 || m >= exhibit.modules().size())
                continue;
            const PartialModulePtr &module = exhibit.modules().at(m);
            // The module starts as a copy of its exhibit's item, so it shares the exhibit's
            // position, name and language list; only its kind, id, form and fields are its own,
            // e.g. "exhibit/3/module/1".
            TranslatableItem moduleItem = item;
            moduleItem.kind = TranslatableItemKind::module;
            moduleItem.modulePosition = m;
            moduleItem.moduleKind = module->kind();
            moduleItem.id = item.id + QStringLiteral("/module/%1").arg(m);
            moduleItem.form = module->formFields();
            moduleItem.fields = readFields(
                moduleItem.form, item.languages, fieldKeys(moduleItem.kind, module->kind()));
            items.append(moduleItem);
        }
    }
    for (qsizetype r = 0; r < documents.routes.size(); ++r) {
        const ConstructorPartialRouteModel &route = documents.routes.at(r);
        TranslatableItem item;
        item.kind = TranslatableItemKind::route;
        item.position = int(r);
        item.listPosition = int(r);
        item.id = QStringLiteral("route/%1").arg(r);
        item.name = route.formFields().value(fn::kRouteAlias).toText();
        item.languages = route.localizations();
        item.form = route.formFields();
        item.fields = readFields(item.form, item.languages, fieldKeys(item.kind, {}));
        items.append(item);
    }
    return inventory;
}

// A linear scan by id; the pointer points into m_items and stays valid only while the inventory is
// left unchanged.
const TranslatableItem *TranslationInventory::item(const QString &id) const
{
    for (const TranslatableItem &item : m_items) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

// Distinct tags are first gathered in the order met, then reordered: table tags first in table
// order, then the rest. Found [de, en, xx] with a table [en, de] gives [en, de, xx].
QStringList TranslationInventory::languages() const
{
    QStringList found;
    for (const TranslatableItem &item : m_items) {
        for (const QString &language : item.languages) {
            if (!found.contains(language))
                found.append(language);
        }
    }
    QStringList ordered;
    for (const QString &tag : contentLanguageTags()) {
        if (found.contains(tag))
            ordered.append(tag);
    }
    for (const QString &tag : found) {
        if (!ordered.contains(tag))
            ordered.append(tag);
    }
    return ordered;
}

QString TranslationInventory::describe(const TranslatableItem &item) const
{
    // Which of its exhibit's modules a module is. The modules of an exhibit follow it in the
    // list, so only the neighbours are looked at: a scan of the whole list per unit made an export
    // of 2,000 exhibits quadratic.
    int shown = 0;
    int count = 0;
    if (item.kind == TranslatableItemKind::module) {
        const auto sameExhibit = [&](const TranslatableItem &other) {
            return other.kind == TranslatableItemKind::module && other.position == item.position;
        };
        qsizetype first = 0;
        qsizetype end = m_items.size();
        // std::less gives a total order on pointers, so testing whether item lies inside m_items
        // is defined even for an item copied from elsewhere; such an item falls back to a scan of
        // the whole list.
        const std::less<const TranslatableItem *> before;
        const TranslatableItem *const items = m_items.constData();
        if (!before(&item, items) && before(&item, items + m_items.size())) {
            // Walk outward from the item's own slot while the neighbours are modules with the same
            // exhibit position.
            const qsizetype at = &item - items;
            first = at;
            while (first > 0 && sameExhibit(m_items.at(first - 1)))
                --first;
            end = at + 1;
            while (end < m_items.size() && sameExhibit(m_items.at(end)))
                ++end;
        }
        // shown becomes the number of sibling modules before the item and count their total: the
        // third of four gives shown 2 and count 4, printed as "module 3 of 4".
        for (qsizetype i = first; i < end; ++i) {
            const TranslatableItem &other = m_items.at(i);
            if (!sameExhibit(other))
                continue;
            if (other.id == item.id)
                shown = count;
            ++count;
        }
    }
    return itemDescription(item, shown, count);
}

// The target stays empty when no text is stored in the language, which the import plan treats as a
// unit to be added.
TranslationUnit TranslationInventory::makeUnit(const TranslatableItem &item,
    const QString &description, const TranslatableField &field, const QString &language)
{
    TranslationUnit unit;
    unit.id = unitId(item.id, field.key);
    unit.itemId = item.id;
    unit.kind = item.kind;
    unit.field = field.key;
    unit.source = item.text(field.key, QStringLiteral("en"));
    if (item.hasText(field, language))
        unit.target = item.text(field.key, language);
    // The note reads like "Exhibit “X” (number 1 in the exhibit list): photo caption.".
    unit.note = description + QStringLiteral(": ") + fieldDescription(field.key) + QLatin1Char('.');
    return unit;
}

// Fields without English text are skipped, so an item that has none yields no units, and
// describe() is never called for it.
QList<TranslationUnit> TranslationInventory::units(
    const QString &language, const QSet<QString> &itemIds) const
{
    QList<TranslationUnit> units;
    for (const TranslatableItem &item : m_items) {
        if (!itemIds.isEmpty() && !itemIds.contains(item.id))
            continue;
        // The item's description is made once for all of its fields.
        QString description;
        for (const TranslatableField &field : item.fields) {
            if (!item.hasText(field, QStringLiteral("en")))
                continue;
            // describe() runs lazily, at most once per item, only when a first field qualifies.
            if (description.isEmpty())
                description = describe(item);
            units.append(makeUnit(item, description, field, language));
        }
    }
    return units;
}

std::optional<TranslationUnit> TranslationInventory::unit(
    const QString &unitId, const QString &language) const
{
    // Everything before the last slash is the item id: "exhibit/2/module/0/ParagraphText" gives
    // "exhibit/2/module/0".
    const QString itemId = unitId.section(QLatin1Char('/'), 0, -2);
    const TranslatableItem *found = item(itemId);
    if (!found)
        return std::nullopt;
    for (const TranslatableField &field : found->fields) {
        // The id is rebuilt for each field and compared whole, so a key matches only in its
        // blank-to-dash form, and a field without English text yields none, as in units().
        if (TranslationInventory::unitId(found->id, field.key) == unitId
            && found->hasText(field, QStringLiteral("en")))
            return makeUnit(*found, describe(*found), field, language);
    }
    return std::nullopt;
}

} // namespace velko
