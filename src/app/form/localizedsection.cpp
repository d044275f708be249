/*
 * Keeps the untranslated title so that a language change can resolve it again and pass it to
 * Section::setTitle, which also relabels the content.
 */
#include "localizedsection.h"

#include <QEvent>

namespace velko {

LocalizedSection::LocalizedSection(LocalizedText title, QWidget *content, QWidget *parent)
    : Section(localized(title), content, parent)
    , m_title(std::move(title))
{ }

void LocalizedSection::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setTitle(localized(m_title));
    Section::changeEvent(event);
}

} // namespace velko
