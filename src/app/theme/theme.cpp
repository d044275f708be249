/*
 * Sets the application's look from Theme's colour roles. apply installs the Fusion style, then a
 * palette mapped from the roles, then a font, then the sheet built by styleSheet. focusColor picks
 * the colour of the keyboard-focus ring from how close a fill lies to secondary, and
 * paintFocusRing draws that ring for controls painted by hand. The sheet puts secondary on focus
 * borders, selected tabs and checked marks, and error on error labels, through placeholders filled
 * in one pass.
 */
#include "theme.h"

#include "app/theme/assets.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QStyleFactory>

namespace velko {

void Theme::apply(QApplication &application)
{
    // Fusion draws its controls from the palette set below, so the roles also reach widgets that
    // no style sheet rule names.
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QPalette palette;
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, onBackground);
    palette.setColor(QPalette::Base, surface);
    palette.setColor(QPalette::AlternateBase, QColor(0x1A, 0x1A, 0x1A));
    palette.setColor(QPalette::Text, onSurface);
    palette.setColor(QPalette::PlaceholderText, QColor(255, 255, 255, 150));
    // Buttons are white with black text, the same as the QPushButton rule in the sheet.
    palette.setColor(QPalette::Button, onPrimary);
    palette.setColor(QPalette::ButtonText, primary);
    // Secondary at alpha 128 is rgba(72, 209, 204, 128), the selection colour the sheet writes out
    // literally, so a change to secondary must be made there too.
    palette.setColor(
        QPalette::Highlight, QColor(secondary.red(), secondary.green(), secondary.blue(), 128));
    palette.setColor(QPalette::HighlightedText, onPrimary);
    palette.setColor(QPalette::ToolTipBase, onPrimary);
    palette.setColor(QPalette::ToolTipText, primary);
    palette.setColor(QPalette::Link, secondary);
    // Disabled text keeps onSurface, so a disabled field reads white like an enabled one, as the
    // sheet's QLineEdit:disabled rule also keeps it.
    palette.setColor(QPalette::Disabled, QPalette::Text, onSurface);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, onSurface);
    application.setPalette(palette);

    // Noto covers Latin with Latvian diacritics, Cyrillic and, through fontconfig fallbacks,
    // Georgian, Armenian, Devanagari and the CJK scripts.
    QFont font(QStringLiteral("Noto Sans"));
    font.setPointSizeF(10.5);
    application.setFont(font);
    // The sheet is set last; its rules take precedence over the palette for the widgets and states
    // they name, and the palette covers everything else.
    application.setStyleSheet(styleSheet());
}

// The distance is the sum of the absolute channel differences. A secondary fill gives 0, under
// 120, so the ring is onPrimary. Black gives 72 + 209 + 204 = 485 and white gives 183 + 46 + 51 =
// 280, both secondary.
QColor Theme::focusColor(const QColor &fill)
{
    // A fill near secondary would swallow a secondary ring.
    const int distance = qAbs(fill.red() - secondary.red()) + qAbs(fill.green() - secondary.green())
        + qAbs(fill.blue() - secondary.blue());
    return distance < 120 ? onPrimary : secondary;
}

void Theme::paintFocusRing(QPainter &painter, const QRectF &rect, double radius, const QColor &fill)
{
    // save and restore keep the pen, brush and hints of the caller's painter unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(focusColor(fill));
    pen.setWidthF(focusWidth);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the path, so an inset of half the width (1 px for width 2) keeps the
    // whole stroke inside rect.
    const double inset = focusWidth / 2.0;
    const QRectF ring = rect.adjusted(inset, inset, -inset, -inset);
    // The radius is clamped to 0 and to half the shorter side of the ring. A 24 by 24 rect with
    // radius 12 gives a 22 by 22 ring and a corner of 11, a circle.
    const double corner = qMax(0.0, qMin(radius, qMin(ring.width(), ring.height()) / 2));
    painter.drawRoundedRect(ring, corner, corner);
    painter.restore();
}

QString Theme::styleSheet()
{
    // QColor::name gives "#rrggbb", which the sheet accepts as a colour.
    const QString turquoise = secondary.name();
    const QString red = error.name();
    // The transparent 2 px borders reserve room for the focus border, so a control does not shift
    // when it takes focus and only its border colour changes. The rgba(72, 209, 204, …) fills are
    // secondary's channels written out. arg with three strings replaces every %1, %2 and %3 in one
    // pass, so substituted text is not searched again.
    return QStringLiteral(R"(
QWidget { color: white; }
QLineEdit, QPlainTextEdit, QTextEdit, QComboBox, QSpinBox {
    background: black; border: 1px solid white; border-radius: 4px; padding: 8px 10px;
    selection-background-color: rgba(72, 209, 204, 128);
}
QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QComboBox:focus { border: 2px solid %1; }
QLineEdit:disabled { color: white; border: 1px solid white; }
QLineEdit[error="true"] { border: 1px solid white; }
QLineEdit[dropTarget="true"], QLineEdit[dropTarget="true"]:disabled {
    border: 2px solid %1; background: rgba(72, 209, 204, 60);
}
QWidget#cardGridBody[dropTarget="true"] { border: 2px solid %1; border-radius: 8px; }
QLabel[role="fieldLabel"] { color: white; font-size: 13px; }
QLabel[role="fieldLabel"][focused="true"] { color: %1; }
QLabel[role="error"] { color: %2; font-size: 12px; }
QPushButton {
    background: white; color: black; border: 2px solid transparent; background-clip: padding;
    border-radius: 6px; padding: 8px 16px; font-weight: 500;
}
QPushButton:hover, QPushButton:pressed { background: rgba(255, 255, 255, 230); }
QPushButton:focus { border-color: %1; }
QPushButton:disabled { background: #777; color: #222; }
QPushButton[flat="true"] { background: transparent; color: white; }
QToolButton {
    background: transparent; border: 2px solid transparent; border-radius: 8px; color: white;
}
QToolButton:hover { background: rgba(255, 255, 255, 30); }
QToolButton:focus { border-color: %1; }
QCheckBox, QRadioButton { border: 2px solid transparent; border-radius: 4px; padding: 2px; }
QCheckBox:focus, QRadioButton:focus { border-color: %1; }
QAbstractItemView { border: 2px solid transparent; }
QAbstractItemView:focus { border-color: %1; }
QTabWidget::pane { border: none; }
QTabBar { background: black; }
QTabBar::tab {
    background: black; color: white; padding: 10px 18px; border: 2px solid transparent;
    border-radius: 4px; font-size: 14px;
}
QTabBar::tab:selected { border-bottom-color: %1; }
QTabBar::tab:focus { border-color: %1; }
QTabBar QToolButton { background: black; }
QScrollArea { background: black; border: none; }
QScrollBar:vertical { background: black; width: 10px; }
QScrollBar::handle:vertical { background: #555; border-radius: 5px; min-height: 24px; }
QScrollBar::add-line, QScrollBar::sub-line { height: 0; width: 0; }
QScrollBar:horizontal { background: black; height: 10px; }
QScrollBar::handle:horizontal { background: #555; border-radius: 5px; min-width: 24px; }
QDialog { background: black; }
QMenu { background: black; color: white; border: 1px solid #444; }
QHeaderView::section {
    background: #263238; color: white; padding: 4px; border: none; border-right: 1px solid black;
}
QCheckBox::indicator, QRadioButton::indicator, QAbstractItemView::indicator {
    width: 14px; height: 14px; border: 2px solid #B0BEC5; border-radius: 3px; background: black;
}
QRadioButton::indicator { border-radius: 9px; }
QCheckBox::indicator:checked, QAbstractItemView::indicator:checked {
    border-color: %1; background: %1; image: url(%3);
}
QRadioButton::indicator:checked { border: 4px solid %1; width: 10px; height: 10px; }
)")
        .arg(turquoise, red, assetPath(QStringLiteral("icons/check.svg")));
}

} // namespace velko
