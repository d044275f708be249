#include "guidelabel.h"

namespace velko {

GuideLabel::GuideLabel(const QString &text, double pixelSize, int weight, const QColor &color,
    Qt::Alignment alignment, QWidget *parent)
    : QLabel(parent)
    , m_plainText(text)
{
    // Plain labels cannot justify; a justified text goes through the rich-text layout.
    if (alignment.testFlag(Qt::AlignJustify)) {
        setTextFormat(Qt::RichText);
        QString html = text.toHtmlEscaped();
        html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        setText(QStringLiteral("<div align=\"justify\">%1</div>").arg(html));
    } else {
        setTextFormat(Qt::PlainText);
        setText(text);
    }
    QFont font = this->font();
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setWeight(QFont::Weight(weight));
    setFont(font);
    setAlignment(alignment);
    setWordWrap(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, color);
    setPalette(palette);
    // The theme's style sheet sets label colours; this text keeps its own.
    setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name()));
}

} // namespace velko
