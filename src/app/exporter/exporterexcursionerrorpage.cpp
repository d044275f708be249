#include "exporterexcursionerrorpage.h"

#include "exportericon.h"
#include "exporterlabel.h"

#include "common/velkoscreenutil.h"
#include "theme/theme.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace velko {

ExporterExcursionErrorPage::ExporterExcursionErrorPage(
    const ExporterErrorState &state, QWidget *parent)
    : QWidget(parent)
    // The header is the same in every interface language.
    , m_header(new ExporterLabel(QStringLiteral("Мы нашли ошибки (%1)").arg(state.errors.size()),
          25, QStringLiteral("exporterErrorHeader")))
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
    blocks->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("exporterErrorScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);

    VelkoScreenUtil::bind(this, [this, column, header, gaps](const ScreenUtilData &data) {
        const int padding = qRound(data.setRadius(10));
        column->setContentsMargins(padding, padding, padding, padding);
        header->setSpacing(padding);
        for (qsizetype i = 0; i < gaps.size(); ++i)
            gaps.at(i)->setFixedHeight(qRound(data.setRadius(i % 3 == 2 ? 50 : 20)));
        setMinimumWidth(qRound(data.setRadius(500)));
        setFixedHeight(qRound(data.setByScreenHeight(0.8)));
    });
}

QString ExporterExcursionErrorPage::headerText() const
{
    return m_header->text();
}

} // namespace velko
