#pragma once

#include <QHash>
#include <QTextLayout>
#include <QWidget>

#include <optional>

namespace velko {

// A wrapped text of the guide's views, drawn as GuideLabel draws it (a pixel size already scaled,
// a weight, a colour; a justified text as the rich-text layout justifies it), but laid out once
// per width: the layouts of a page ask a label for its height many times over, and each answer
// was a whole layout with text shaping. Heights and size hints are kept until the text or the
// font changes.
class GuideText : public QWidget
{
    Q_OBJECT

public:
    GuideText(const QString &text, double pixelSize, int weight, const QColor &color,
        Qt::Alignment alignment, QWidget *parent = nullptr);

    // The text as given.
    QString text() const { return m_text; }
    void setText(const QString &text);
    QColor color() const { return m_color; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool justified() const { return m_alignment.testFlag(Qt::AlignJustify); }
    int drawFlags() const;
    // The size of the text alone when it wraps at the width (without the contents margins).
    QSize textSize(int width) const;
    QSize measure(int width) const;
    QSize naturalSize() const;
    void layOut(qreal width) const;
    void invalidate();

    QString m_text;
    // What a justified text shows: spaces run together and lines broken as in rich text.
    QString m_shown;
    QColor m_color;
    Qt::Alignment m_alignment;
    mutable QHash<int, QSize> m_sizes;
    mutable std::optional<QSize> m_hint;
    mutable std::optional<QSize> m_minimum;
    // A justified text's lines at m_laidWidth, kept for painting.
    mutable QTextLayout m_layout;
    mutable qreal m_laidWidth = -1;
    mutable int m_laidHeight = 0;
    mutable qreal m_laidWidest = 0;
};

} // namespace velko
