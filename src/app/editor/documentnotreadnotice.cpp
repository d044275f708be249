/*
 * Shows a read error above an editor page as two labels: a localized message and, when the error
 * names a file, the raw reason below it in smaller, selectable text. setError stores the error and
 * shows or hides the widget. retranslate splits the stored string at the first ": " and rebuilds
 * both texts, and it runs again on every language change.
 */
#include "documentnotreadnotice.h"

#include "core/l10n/s.h"
#include "app/theme/theme.h"
#include "app/scaling/velkoscreenutil.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

namespace velko {

DocumentNotReadNotice::DocumentNotReadNotice(QWidget *parent)
    : QWidget(parent)
    , m_message(new QLabel)
    , m_reason(new QLabel)
{
    setObjectName(QStringLiteral("loadErrorNotice"));
    m_message->setObjectName(QStringLiteral("loadError"));
    m_message->setWordWrap(true);
    m_reason->setObjectName(QStringLiteral("loadErrorReason"));
    m_reason->setWordWrap(true);
    m_reason->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // What happens in the error colour; the parser's words smaller and quieter below it.
    setStyleSheet(QStringLiteral("QLabel#loadError { color: %1; font-size: 14px; }"
                                 " QLabel#loadErrorReason { color: rgba(255, 255, 255, 170);"
                                 " font-size: 12px; }")
                      .arg(Theme::error.name()));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(4);
    column->addWidget(m_message);
    column->addWidget(m_reason);
    // The margins are recomputed each time VelkoScreenUtil calls back: the sides use the value
    // from setRadius(20), the top uses half of it, and the bottom uses none.
    VelkoScreenUtil::bind(this, [column](const ScreenUtilData &data) {
        // The margins of the page's form below it.
        const int margin = qRound(data.setRadius(20));
        column->setContentsMargins(margin, margin / 2, margin, 0);
    });
    hide();
}

void DocumentNotReadNotice::setError(const std::optional<QString> &error)
{
    m_error = error;
    // The texts are rebuilt before showing, so the notice never appears with old texts. With no
    // error, retranslate returns early and the hide covers the labels.
    retranslate();
    setVisible(error.has_value());
}

void DocumentNotReadNotice::retranslate()
{
    if (!m_error)
        return;
    // The stores put the file's shown name in front: "texts/routes.json: <reason>".
    const qsizetype colon = m_error->indexOf(QStringLiteral(": "));
    // For "texts/routes.json: bad token" the colon index is 17, so the file is "texts/routes.json"
    // and the reason is "bad token". An index of 0 or -1 leaves the file empty and uses the whole
    // error as the reason.
    const QString file = colon > 0 ? m_error->left(colon) : QString();
    const QString reason = colon > 0 ? m_error->mid(colon + 2) : *m_error;
    // Without a file name, the message carries the reason itself and the second line stays hidden.
    if (file.isEmpty()) {
        m_message->setText(S().documentNotRead(reason));
        m_reason->hide();
        return;
    }
    // Only the file name without folders goes into the kept-aside name, e.g.
    // "routes.json.unreadable-…".
    const QString keptAs = QFileInfo(file).fileName() + QStringLiteral(".unreadable-…");
    m_message->setText(S().documentNotReadNotice(file, keptAs));
    m_reason->setText(reason);
    m_reason->show();
}

void DocumentNotReadNotice::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace velko
