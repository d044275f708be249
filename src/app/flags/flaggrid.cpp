#include "flaggrid.h"

#include "app/widgets/flowlayout.h"
#include "app/theme/theme.h"
#include "core/utils/contentlanguages.h"
#include "app/scaling/velkoscreenutil.h"
#include "wrappedcirclecountry.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace velko {

namespace {

// A button, so that a screen reader offers it as one, named after its language and checked
// while selected.
class LanguageCard : public QAbstractButton
{
public:
    LanguageCard(const QString &tag, bool selected, double scale, FlagGrid::OnSelected onSelected)
        : m_tag(tag)
        , m_selected(selected)
        , m_onSelected(std::move(onSelected))
    {
        setObjectName(QStringLiteral("languageCard_") + tag);
        setProperty("selected", selected);
        setCheckable(true);
        setChecked(selected);
        // The grid decides what the keyboard does; the card only answers a click.
        setFocusPolicy(Qt::NoFocus);
        const QString name = getLanguageFromTag(tag);
        setText(name.isEmpty() ? tag : name);
        // A click, or a screen reader's toggle, asks the grid; the card shows what the grid
        // decides, so it goes back to its state at once.
        connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
            if (checked != m_selected) {
                const QSignalBlocker quiet(this);
                setChecked(m_selected);
            }
            if (checked && !m_selected && m_onSelected)
                m_onSelected(m_tag);
        });
        // 146 square as designed; a long name may make it a little taller rather than overlap.
        setFixedWidth(qRound(146 * scale));
        setMinimumHeight(qRound(146 * scale));
        if (!selected && m_onSelected)
            setCursor(Qt::PointingHandCursor);

        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addStretch();
        // Both forms take the same room: 65 + 2 * 30 + 2 * 6 and 65 + 2 * 6 + 2 * 30.
        const double ring = selected ? 30 : 6;
        const double margin = selected ? 6 : 30;
        auto *flag = new WrappedCircleCountry(tag, 65 * scale, ring * scale,
            selected ? std::optional<QColor>(Theme::secondary) : std::nullopt);
        auto *flagBox = new QWidget;
        auto *flagLayout = new QVBoxLayout(flagBox);
        const int m = qRound(margin * scale);
        flagLayout->setContentsMargins(m, m, m, m);
        flagLayout->addWidget(flag, 0, Qt::AlignCenter);
        column->addWidget(flagBox, 0, Qt::AlignHCenter);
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
    }

protected:
    // The flag and the name below it are child widgets; the button itself draws nothing.
    void paintEvent(QPaintEvent *) override { }

private:
    QString m_tag;
    bool m_selected;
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
    while (QLayoutItem *item = m_layout->takeAt(0)) {
        delete item->widget();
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
    for (const QString &tag : std::as_const(m_tags))
        m_layout->addWidget(new LanguageCard(tag, m_selected == tag, m_scale, deferred));
    updateGeometry();
}

} // namespace velko
