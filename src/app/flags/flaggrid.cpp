#include "flaggrid.h"

#include "app/widgets/flowlayout.h"
#include "app/theme/theme.h"
#include "core/utils/contentlanguages.h"
#include "app/scaling/velkoscreenutil.h"
#include "wrappedcirclecountry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace velko {

namespace {

// A button, so that a screen reader offers it as one, named after its language and checked
// while selected.
class LanguageCard : public QAbstractButton
{
public:
    LanguageCard(const QString &tag, FlagGrid::OnSelected onSelected)
        : m_tag(tag)
        , m_onSelected(std::move(onSelected))
    {
        setObjectName(QStringLiteral("languageCard_") + tag);
        setProperty("languageTag", tag);
        setCheckable(true);
        const QString name = getLanguageFromTag(tag);
        setText(name.isEmpty() ? tag : name);
        // A click, or a screen reader's toggle, asks the grid; the card shows what the grid
        // decides, so it goes back to its state at once. The grid handles the keys.
        connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
            if (checked != m_selected) {
                const QSignalBlocker quiet(this);
                setChecked(m_selected);
            }
            if (checked && !m_selected && m_onSelected)
                m_onSelected(m_tag);
        });
    }

    // Lays the card out anew for its state and scale. The card itself stays, so it keeps its
    // place in the order of the Tab key and, when it has it, the focus.
    void build(bool selected, double scale)
    {
        m_selected = selected;
        setProperty("selected", selected);
        {
            const QSignalBlocker quiet(this);
            setChecked(selected);
        }
        delete layout();
        qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
        // 146 square as designed; a long name may make it a little taller rather than overlap.
        setFixedWidth(qRound(146 * scale));
        setMinimumHeight(qRound(146 * scale));
        if (!selected && m_onSelected)
            setCursor(Qt::PointingHandCursor);
        else
            unsetCursor();

        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addStretch();
        // Both forms take the same room: 65 + 2 * 30 + 2 * 6 and 65 + 2 * 6 + 2 * 30.
        const double ring = selected ? 30 : 6;
        const double margin = selected ? 6 : 30;
        auto *flag = new WrappedCircleCountry(m_tag, 65 * scale, ring * scale,
            selected ? std::optional<QColor>(Theme::secondary) : std::nullopt);
        auto *flagBox = new QWidget;
        auto *flagLayout = new QVBoxLayout(flagBox);
        const int m = qRound(margin * scale);
        flagLayout->setContentsMargins(m, m, m, m);
        flagLayout->addWidget(flag, 0, Qt::AlignCenter);
        column->addWidget(flagBox, 0, Qt::AlignHCenter);
        const QString name = getLanguageFromTag(m_tag);
        if (!name.isEmpty()) {
            auto *label = new QLabel(name);
            label->setObjectName(QStringLiteral("languageName"));
            label->setAlignment(Qt::AlignCenter);
            QFont font = label->font();
            font.setPixelSize(qMax(9, qRound(18 * scale)));
            label->setFont(font);
            column->addWidget(label);
        }
        column->addStretch();
        // Every click is the button's.
        for (QWidget *child : findChildren<QWidget *>())
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
        update();
    }

protected:
    // The flag and the name below it are child widgets; the button draws only its focus mark.
    void paintEvent(QPaintEvent *) override
    {
        if (!hasFocus())
            return;
        QPainter painter(this);
        Theme::paintFocusRing(painter, rect(), 12);
    }

private:
    QString m_tag;
    bool m_selected = false;
    FlagGrid::OnSelected m_onSelected;
};

} // namespace

FlagGrid::FlagGrid(
    QStringList tags, std::optional<QString> selected, OnSelected onSelected, QWidget *parent)
    : QWidget(parent)
    , m_tags(std::move(tags))
    , m_selected(std::move(selected))
    , m_onSelected(std::move(onSelected))
    , m_layout(new FlowLayout(this))
{
    rebuild();
    VelkoScreenUtil::bind(this, [this](const ScreenUtilData &data) {
        m_scale = data.radiusRatio();
        rebuild();
    });
}

void FlagGrid::setSelected(const std::optional<QString> &selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    // The Tab key comes back to the chosen card.
    if (selected && m_tags.contains(*selected))
        m_current = *selected;
    rebuild();
}

void FlagGrid::setTags(const QStringList &tags)
{
    if (tags == m_tags)
        return;
    m_tags = tags;
    rebuild();
}

QWidget *FlagGrid::card(const QString &tag) const
{
    return findChild<QWidget *>(QStringLiteral("languageCard_") + tag);
}

void FlagGrid::rebuild()
{
    const QWidget *focused = QApplication::focusWidget();
    const bool hadFocus = focused && isAncestorOf(focused);
    // The cards of tags still shown stay: a card made now joins the end of the window's focus
    // chain, behind whatever follows the grid.
    QHash<QString, LanguageCard *> kept;
    while (QLayoutItem *item = m_layout->takeAt(0)) {
        if (auto *card = static_cast<LanguageCard *>(item->widget()))
            kept.insert(card->property("languageTag").toString(), card);
        delete item;
    }
    m_layout->setSpacings(qRound(50 * m_scale), qRound(16 * m_scale));
    // A card's callback may rebuild this grid; the call is deferred so no card deletes itself
    // while it is still handling its click.
    const OnSelected deferred = m_onSelected ? OnSelected([this](const QString &tag) {
        QMetaObject::invokeMethod(
            this, [this, tag] { m_onSelected(tag); }, Qt::QueuedConnection);
    })
                                             : OnSelected();
    for (const QString &tag : std::as_const(m_tags)) {
        LanguageCard *card = kept.take(tag);
        if (!card) {
            card = new LanguageCard(tag, deferred);
            card->installEventFilter(this);
        }
        card->build(m_selected == tag, m_scale);
        m_layout->addWidget(card);
        // Shown now, not on the layout's next turn, so the arrows find it placed.
        if (isVisible())
            card->show();
    }
    qDeleteAll(kept);
    if (!m_tags.contains(m_current))
        m_current = m_selected.value_or(m_tags.value(0));
    setTabStop(m_current);
    updateGeometry();
    // The focused card went with its tag; the grid's Tab stop takes the focus.
    QWidget *stop = card(m_current);
    if (hadFocus && stop && !stop->hasFocus())
        stop->setFocus(Qt::OtherFocusReason);
}

void FlagGrid::setTabStop(const QString &tag)
{
    m_current = tag;
    for (int index = 0; index < m_layout->count(); ++index) {
        QWidget *card = m_layout->itemAt(index)->widget();
        if (!card)
            continue;
        const bool stop = m_onSelected && card->property("languageTag").toString() == tag;
        card->setFocusPolicy(stop ? Qt::StrongFocus : m_onSelected ? Qt::ClickFocus : Qt::NoFocus);
    }
}

void FlagGrid::focusCard(QWidget *card)
{
    setTabStop(card->property("languageTag").toString());
    card->setFocus(Qt::OtherFocusReason);
    for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(up)) {
            scroll->ensureWidgetVisible(card);
            break;
        }
    }
}

QWidget *FlagGrid::neighbour(QWidget *from, int key) const
{
    QList<QWidget *> cards;
    for (int index = 0; index < m_layout->count(); ++index) {
        if (QWidget *card = m_layout->itemAt(index)->widget())
            cards << card;
    }
    // Cards made by a choice just now are placed on the layout's next turn; place them now.
    m_layout->activate();
    const qsizetype at = cards.indexOf(from);
    if (at < 0 || cards.isEmpty())
        return nullptr;
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    switch (key) {
    case Qt::Key_Home:
        return cards.first();
    case Qt::Key_End:
        return cards.last();
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const qsizetype step = (key == Qt::Key_Right) != rightToLeft ? 1 : -1;
        return cards.value(at + step);
    }
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // The nearest row above or below, and in it the card nearest in the row's direction.
        const bool down = key == Qt::Key_Down;
        const QRect origin = from->geometry();
        std::optional<int> rowTop;
        for (QWidget *card : std::as_const(cards)) {
            const int top = card->geometry().top();
            if ((down ? top > origin.top() : top < origin.top())
                && (!rowTop || (down ? top < *rowTop : top > *rowTop)))
                rowTop = top;
        }
        QWidget *best = nullptr;
        for (QWidget *card : std::as_const(cards)) {
            if (!rowTop || card->geometry().top() != *rowTop)
                continue;
            const int distance = qAbs(card->geometry().center().x() - origin.center().x());
            if (!best || distance < qAbs(best->geometry().center().x() - origin.center().x()))
                best = card;
        }
        return best;
    }
    default:
        return nullptr;
    }
}

bool FlagGrid::eventFilter(QObject *watched, QEvent *event)
{
    auto *card = qobject_cast<QWidget *>(watched);
    if (event->type() == QEvent::FocusIn && card)
        setTabStop(card->property("languageTag").toString());
    if (event->type() != QEvent::KeyPress || !card || !m_onSelected)
        return QWidget::eventFilter(watched, event);
    const auto *press = static_cast<QKeyEvent *>(event);
    if (press->modifiers() & ~(Qt::KeypadModifier))
        return QWidget::eventFilter(watched, event);
    const QString tag = card->property("languageTag").toString();
    switch (press->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (QWidget *target = neighbour(card, press->key()))
            focusCard(target);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const bool activate = press->key() != Qt::Key_Space;
        // As a click does, deferred: the choice may rebuild this grid under the card.
        QMetaObject::invokeMethod(
            this,
            [this, tag, activate] {
                if (m_selected != tag)
                    m_onSelected(tag);
                if (activate && m_onActivated)
                    m_onActivated(tag);
            },
            Qt::QueuedConnection);
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

} // namespace velko
