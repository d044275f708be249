#include "renderer.h"

#include "common/velkoscreenutil.h"
#include "documentsummaryview.h"
#include "rendererinitialview.h"
#include "theme/theme.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace velko {

namespace {
constexpr int kBezel = 10;
constexpr qreal kRadius = 20;
} // namespace

Renderer::Renderer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("renderer"));
    m_screen = new QWidget;
    m_screen->setObjectName(QStringLiteral("phoneScreen"));
    m_screenLayout = new QVBoxLayout(m_screen);
    m_screenLayout->setContentsMargins(0, 0, 0, 0);
    m_scope = new VelkoScreenUtil(QSizeF(360, 800), m_screen);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(kBezel, kBezel, kBezel, kBezel);
    outer->addWidget(m_scope);
    setScreenContent(new RendererInitialView);
}

void Renderer::setScreenContent(QWidget *content)
{
    if (m_content)
        m_content->deleteLater();
    m_content = content;
    // The content fills the screen; each content aligns its own parts (top centre for documents).
    m_screenLayout->addWidget(content);
}

void Renderer::showState(const RendererState &state, const QString &projectFolder)
{
    if (std::holds_alternative<RendererInitial>(state))
        setScreenContent(new RendererInitialView);
    else
        setScreenContent(new DocumentSummaryView(state, projectFolder));
}

void Renderer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor bezel = Theme::secondary;
    bezel.setAlpha(70);
    painter.setBrush(bezel);
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.setBrush(Theme::primary);
    painter.drawRoundedRect(QRectF(rect()).adjusted(kBezel, kBezel, -kBezel, -kBezel), kRadius,
                            kRadius);
}

} // namespace velko
