/*
 * Stacks the language bar over either the form body or the no-languages hint, in a zero-margin
 * column where the lower widget takes all the stretch. Each change of languages or body ends in
 * showBodyOrFillter, which reads the bar's language list to decide whether the body or the hint
 * may stay.
 */
#include "localizationscaffold.h"

#include "nolocalizationsfillter.h"

#include <QVBoxLayout>

namespace velko {

LocalizationScaffold::LocalizationScaffold(QStringList languages, QWidget *body,
    OnTabTapped onTabTapped, OnLanguage onLanguageRemovalDialogPress,
    OnLanguage onLanguageAdditionDialogPress, QList<QWidget *> leadingActions,
    QList<QWidget *> trailingActions, QWidget *parent)
    : QWidget(parent)
    , m_appBar(new LocalizationAppBar(languages, std::move(onTabTapped),
          std::move(onLanguageRemovalDialogPress), std::move(onLanguageAdditionDialogPress),
          std::move(leadingActions), std::move(trailingActions)))
    , m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("localizationScaffold"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_column->addWidget(m_appBar);
    setBody(body);
}

void LocalizationScaffold::setLanguages(const QStringList &languages, int selectedIndex)
{
    // The bar is updated first, because showBodyOrFillter reads the languages back from it.
    m_appBar->setLanguages(languages, selectedIndex);
    showBodyOrFillter();
}

void LocalizationScaffold::setBody(QWidget *body)
{
    // Passing the current body again keeps it rather than deleting it.
    if (m_body && m_body != body)
        discard(m_body);
    m_body = body;
    if (body)
        m_column->addWidget(body, 1);
    showBodyOrFillter();
}

void LocalizationScaffold::showBodyOrFillter()
{
    const bool empty = m_appBar->languages().isEmpty();
    // m_body is a QPointer, so it also reads null once a body deleted elsewhere is gone.
    if (empty && m_body) {
        discard(m_body);
        m_body = nullptr;
    }
    // The hint is made at most once and dropped as soon as a language exists, so the column never
    // holds two hints.
    if (empty && !m_fillter) {
        m_fillter = new NoLocalizationsFillter;
        m_column->addWidget(m_fillter, 1);
    } else if (!empty && m_fillter) {
        discard(m_fillter);
        m_fillter = nullptr;
    }
}

void LocalizationScaffold::discard(QWidget *widget)
{
    // Later, not now: the change may come from inside one of the widget's own handlers.
    widget->hide();
    // Taken out of the layout now so the column stops reserving room for it before the deferred
    // deletion runs.
    m_column->removeWidget(widget);
    widget->deleteLater();
}

} // namespace velko
