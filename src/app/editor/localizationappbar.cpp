#include "localizationappbar.h"

#include "app/widgets/accessiblelabel.h"
#include "app/widgets/circleiconbutton.h"
#include "app/theme/theme.h"
#include "app/scaling/velkoscreenutil.h"
#include "app/flags/wrappedcirclecountry.h"
#include "core/utils/contentlanguages.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace velko {

namespace {

// Design sizes of a tab: the flag of 25 in a ring of 3, with room around it.
constexpr double kFlagSize = 25;
constexpr double kRingWidth = 3;
constexpr double kTabPadding = 16;
constexpr double kTabHeight = 46;
constexpr double kButtonDiameter = 32;
// The underline of the selected tab, as the theme's tab bar draws it.
constexpr int kUnderline = 2;

// One language tab: the flag in its ring, underlined in secondary when selected.
class LanguageTab : public QAbstractButton
{
public:
    LanguageTab(const QString &tag, double scale)
        : m_tag(tag)
    {
        setObjectName(QStringLiteral("languageTab_") + tag);
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        // Named after the language, as the flag alone says nothing to a screen reader.
        const QString name = getLanguageFromTag(tag);
        setToolTip(name.isEmpty() ? tag : name);
        setAccessibleName(name.isEmpty() ? tag : name);
        setScale(scale);
        connect(this, &QAbstractButton::toggled, this, [this] { rebuildFlag(); });
    }

    void setScale(double scale)
    {
        m_scale = scale;
        setFixedSize(qRound((kFlagSize + 2 * kRingWidth + 2 * kTabPadding) * scale),
            qMax(kUnderline + 8, qRound(kTabHeight * scale)));
        rebuildFlag();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRect underline(0, height() - kUnderline, width(), kUnderline);
        if (isChecked())
            painter.fillRect(underline, Theme::secondary);
        else if (underMouse())
            painter.fillRect(underline, QColor(255, 255, 255, 70));
        if (hasFocus())
            Theme::paintFocusRing(painter, rect(), 4);
    }

    // Enter and Return choose the tab, as Space does.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!event->isAutoRepeat()
            && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            click();
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }

    void enterEvent(QEnterEvent *event) override
    {
        update();
        QAbstractButton::enterEvent(event);
    }

    void leaveEvent(QEvent *event) override
    {
        update();
        QAbstractButton::leaveEvent(event);
    }

private:
    // The ring turns secondary on the selected tab, so it stands out even without the line.
    void rebuildFlag()
    {
        delete m_flag;
        m_flag = new WrappedCircleCountry(m_tag, kFlagSize * m_scale, kRingWidth * m_scale,
            isChecked() ? std::optional<QColor>(Theme::secondary) : std::nullopt, this);
        m_flag->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_flag->move(
            (width() - m_flag->width()) / 2, (height() - kUnderline - m_flag->height()) / 2);
        m_flag->show();
    }

    QString m_tag;
    double m_scale = 1;
    WrappedCircleCountry *m_flag = nullptr;
};

// The sideways-scrolling row of tabs. It asks for the room of all its tabs and gives way when
// there is less; the wheel scrolls it sideways.
class TabStrip : public QScrollArea
{
public:
    TabStrip()
    {
        setFrameShape(QFrame::NoFrame);
        // The tabs take the focus; the strip scrolls to them.
        setFocusPolicy(Qt::NoFocus);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidgetResizable(true);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // Only the tabs inside take the focus; the strip never shows a scroll bar to move.
        setFocusPolicy(Qt::NoFocus);
    }

    QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QSize(); }
    QSize minimumSizeHint() const override { return QSize(0, sizeHint().height()); }

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        const QPoint delta = event->angleDelta();
        const int step = qAbs(delta.x()) > qAbs(delta.y()) ? delta.x() : delta.y();
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - step / 2);
        event->accept();
    }
};

} // namespace

LocalizationAppBar::LocalizationAppBar(QStringList languages, OnTabTapped onTabTapped,
    OnLanguage onLanguageRemovalDialogPress, OnLanguage onLanguageAdditionDialogPress,
    QList<QWidget *> leadingActions, QList<QWidget *> trailingActions, QWidget *parent)
    : QWidget(parent)
    , m_languages(std::move(languages))
    , m_onTabTapped(std::move(onTabTapped))
    , m_onRemove(std::move(onLanguageRemovalDialogPress))
    , m_onAdd(std::move(onLanguageAdditionDialogPress))
    , m_row(new QHBoxLayout(this))
    , m_leading(new QHBoxLayout)
    , m_trailing(new QHBoxLayout)
    , m_minus(new CircleIconButton(QStringLiteral("minus"), kButtonDiameter))
    , m_plus(new CircleIconButton(QStringLiteral("plus"), kButtonDiameter))
    , m_strip(new TabStrip)
    , m_tabsBox(new QWidget)
    , m_tabsRow(new QHBoxLayout(m_tabsBox))
{
    setObjectName(QStringLiteral("localizationAppBar"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#localizationAppBar { background: %1; }")
                      .arg(Theme::primary.name()));
    m_minus->setObjectName(QStringLiteral("removeLanguageButton"));
    m_plus->setObjectName(QStringLiteral("addLanguageButton"));
    AccessibleLabel::set(m_minus, {&S::removeLanguage});
    AccessibleLabel::set(m_plus, {&S::addLanguage});
    m_strip->setObjectName(QStringLiteral("languageTabs"));
    m_tabsRow->setContentsMargins(0, 0, 0, 0);
    m_tabsRow->setSpacing(0);
    m_tabsRow->setSizeConstraint(QLayout::SetFixedSize);
    m_strip->setWidget(m_tabsBox);
    // The strip asks for the room of its box, so the bar lays it out anew whenever the box's
    // size changes, whatever changed it.
    m_tabsBox->installEventFilter(this);

    m_row->addLayout(m_leading);
    m_row->addWidget(m_minus);
    m_row->addWidget(m_strip);
    m_row->addWidget(m_plus);
    m_row->addStretch(1);
    m_row->addLayout(m_trailing);

    connect(m_minus, &QAbstractButton::clicked, this,
        [this] { openLanguageDialog(LanguageDialogType::languageRemoval); });
    connect(m_plus, &QAbstractButton::clicked, this,
        [this] { openLanguageDialog(LanguageDialogType::languageAddition); });

    setLeadingActions(leadingActions);
    setTrailingActions(trailingActions);
    rebuildTabs();
    VelkoScreenUtil::bind(
        this, [this](const ScreenUtilData &data) { applyScale(data.radiusRatio()); });
    applyScale(1);
}

void LocalizationAppBar::setLanguages(const QStringList &languages, int selectedIndex)
{
    if (languages != m_languages) {
        m_languages = languages;
        m_selectedIndex = -1;
        rebuildTabs();
    }
    setSelectedIndex(selectedIndex);
}

void LocalizationAppBar::setSelectedIndex(int index)
{
    if (index < -1 || index >= m_tabs.size())
        index = -1;
    m_selectedIndex = index;
    for (int i = 0; i < m_tabs.size(); ++i)
        m_tabs[i]->setChecked(i == index);
    if (index >= 0)
        m_strip->ensureWidgetVisible(m_tabs[index]);
}

void LocalizationAppBar::setLeadingActions(const QList<QWidget *> &actions)
{
    replaceActions(m_leading, actions);
    orderTabStops();
}

void LocalizationAppBar::setTrailingActions(const QList<QWidget *> &actions)
{
    replaceActions(m_trailing, actions);
    orderTabStops();
}

LanguageDialog *LocalizationAppBar::openLanguageDialog(LanguageDialogType type)
{
    const OnLanguage &callback
        = type == LanguageDialogType::languageAddition ? m_onAdd : m_onRemove;
    auto *dialog = new LanguageDialog(callback, m_languages, type, this);
    dialog->open();
    return dialog;
}

QAbstractButton *LocalizationAppBar::tab(int index) const
{
    return m_tabs.value(index);
}

void LocalizationAppBar::rebuildTabs()
{
    qDeleteAll(m_tabs);
    m_tabs.clear();
    for (int i = 0; i < m_languages.size(); ++i) {
        auto *tab = new LanguageTab(m_languages[i], m_scale);
        connect(tab, &QAbstractButton::clicked, this, [this, i] {
            setSelectedIndex(i);
            if (m_onTabTapped)
                m_onTabTapped(i);
        });
        m_tabsRow->addWidget(tab);
        // A widget added to a shown layout is shown only on the next turn of the event loop,
        // and a hidden one takes no room: show it now so the box is measured with it.
        tab->show();
        m_tabs.append(tab);
    }
    // The strip's size follows its box; settle the box now so a shown bar grows at once.
    m_tabsRow->activate();
    m_tabsBox->adjustSize();
    m_strip->updateGeometry();
    orderTabStops();
}

void LocalizationAppBar::orderTabStops()
{
    // Widgets join the focus chain in the order they were put in the window, which is not the
    // order the bar shows them in: the actions are made before the bar, the tabs after it.
    QList<QWidget *> shown;
    for (QHBoxLayout *side : {m_leading, m_trailing}) {
        if (side == m_trailing) {
            shown << m_minus;
            for (QAbstractButton *tab : std::as_const(m_tabs))
                shown << tab;
            shown << m_plus;
        }
        for (int index = 0; index < side->count(); ++index) {
            if (QWidget *widget = side->itemAt(index)->widget())
                shown << widget;
        }
    }
    for (qsizetype index = 1; index < shown.size(); ++index)
        QWidget::setTabOrder(shown.at(index - 1), shown.at(index));
}

bool LocalizationAppBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tabsBox && event->type() == QEvent::Resize)
        m_strip->updateGeometry();
    return QWidget::eventFilter(watched, event);
}

void LocalizationAppBar::applyScale(double scale)
{
    m_scale = scale;
    for (QAbstractButton *tab : std::as_const(m_tabs))
        static_cast<LanguageTab *>(tab)->setScale(scale);
    const int gap = qRound(12 * scale);
    m_row->setContentsMargins(gap, 0, gap, 0);
    m_row->setSpacing(gap);
    m_leading->setSpacing(gap);
    m_trailing->setSpacing(gap);
    m_strip->setFixedHeight(qMax(10, qRound(kTabHeight * scale)));
    m_strip->updateGeometry();
}

void LocalizationAppBar::replaceActions(QHBoxLayout *layout, const QList<QWidget *> &actions)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        QWidget *widget = item->widget();
        if (widget && !actions.contains(widget))
            widget->deleteLater();
        delete item;
    }
    for (QWidget *action : actions)
        layout->addWidget(action);
}

} // namespace velko
