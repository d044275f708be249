/*
 * Reads a field's text in one language from the form, stored under the field key and the language
 * tag joined by a space, such as "title lv"; a value that is not text reads as empty.
 */
#include "translatableitem.h"

namespace velko {

namespace {

QString storedText(const FormFields &form, const QString &fieldKey, const QString &language)
{
    const FormValue value = form.value(fieldKey + QLatin1Char(' ') + language);
    return value.isText() ? value.text() : QString();
}

} // namespace

QString TranslatableItem::text(const QString &fieldKey, const QString &language) const
{
    return languages.contains(language) ? storedText(form, fieldKey, language) : QString();
}

QString TranslatableItem::unlistedText(const QString &fieldKey, const QString &language) const
{
    // The opposite of text(): the text stored for a language the item does not list.
    return languages.contains(language) ? QString() : storedText(form, fieldKey, language);
}

} // namespace velko
