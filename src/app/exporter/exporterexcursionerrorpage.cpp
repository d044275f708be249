/*
 * Lists every error of the state as a title and text in a scrolling column, under a header with an
 * error icon and the error count, above a row of buttons. Spacing between blocks is made of empty
 * widgets whose heights, with the margins and the page size, are set from design units in the
 * callback bound to the screen scale. "Try again" exists only when the state has a retry run and a
 * retry callback was given; it then becomes the default button, else "Close" does.
 */
#include "exporterexcursionerrorpage.h"

#include "exportericon.h"
#include "exporterlabel.h"

#include "app/scaling/velkoscreenutil.h"
#include "core/l10n/s.h"
#include "app/theme/theme.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace velko {

ExporterExcursionErrorPage::ExporterExcursionErrorPage(const ExporterErrorState &state,
    std::function<void()> onClose, std::function<void()> onRetry, QWidget *parent)
    : QWidget(parent)
    // The header is the same in every interface language.
    , m_header(new ExporterLabel(QStringLiteral("Мы нашли ошибки (%1)").arg(state.errors.size()),
          25, QStringLiteral("exporterErrorHeader")))
    , m_close(new QPushButton(S().exportClose()))
{
    setObjectName(QStringLiteral("exporterExcursionErrorPage"));
    auto *column = new QVBoxLayout(this);
    auto *header = new QHBoxLayout;
    // No tertiary colour in the theme: the secondary stands in.
    header->addWidget(new ExporterIcon(ExporterIcon::Kind::error, 40, Theme::secondary));
    header->addWidget(m_header, 1);
    column->addLayout(header);

    auto *list = new QWidget;
    auto *blocks = new QVBoxLayout(list);
    blocks->setContentsMargins(0, 0, 0, 0);
    blocks->setSpacing(0);
    // Three gaps per error, in order: above the title, between title and text, after the text.
    // Index i % 3 == 2 is the gap after, so for two errors indexes 2 and 5 get 50 units and 0, 1,
    // 3 and 4 get 20.
    QList<QWidget *> gaps;
    for (const VelkoErrorDescription &error : state.errors) {
        auto *above = new QWidget;
        blocks->addWidget(above);
        blocks->addWidget(new ExporterLabel(error.title, 30, QStringLiteral("exporterErrorTitle")));
        auto *between = new QWidget;
        blocks->addWidget(between);
        blocks->addWidget(new ExporterLabel(error.text, 14, QStringLiteral("exporterErrorText")));
        auto *after = new QWidget;
        blocks->addWidget(after);
        gaps << above << between << after;
    }
    // Keeps the blocks at the top when they are fewer than the area's height.
    blocks->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("exporterErrorScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Resizable with the horizontal bar off, so the list takes the area's width and the labels
    // wrap instead of scrolling sideways.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // Both are required: a retry run in the state with no callback to start it shows no button.
    if (state.retry && onRetry) {
        m_retry = new QPushButton(S().exportTryAgain());
        m_retry->setObjectName(QStringLiteral("exporterErrorRetry"));
        connect(m_retry, &QPushButton::clicked, this, [onRetry] { onRetry(); });
        buttons->addWidget(m_retry);
    }
    m_close->setObjectName(QStringLiteral("exporterErrorClose"));
    // An empty std::function is skipped instead of called.
    connect(m_close, &QPushButton::clicked, this, [onClose] {
        if (onClose)
            onClose();
    });
    buttons->addWidget(m_close);
    buttons->addStretch();
    column->addLayout(buttons);
    // The likely way on is the default: again where the fault may pass, else away.
    (m_retry ? m_retry : m_close)->setDefault(true);

    // The lambda captures the layouts and gaps by pointer; the page owns them, so they live as
    // long as the page that holds the binding.
    VelkoScreenUtil::bind(this, [this, column, header, gaps](const ScreenUtilData &data) {
        const int padding = qRound(data.setRadius(10));
        column->setContentsMargins(padding, padding, padding, padding);
        header->setSpacing(padding);
        for (qsizetype i = 0; i < gaps.size(); ++i)
            gaps.at(i)->setFixedHeight(qRound(data.setRadius(i % 3 == 2 ? 50 : 20)));
        setMinimumWidth(qRound(data.setRadius(500)));
        // The page height is fixed at 0.8 of the screen height; the scroll area, with stretch 1,
        // takes whatever the header and buttons leave.
        setFixedHeight(qRound(data.setByScreenHeight(0.8)));
    });
}

// Returns the header built in the constructor, with the error count filled in.
QString ExporterExcursionErrorPage::headerText() const
{
    return m_header->text();
}

} // namespace velko
