/*
 * Offers language flags to add or to remove and reports the chosen tag through a callback.
 * offeredTags decides which flags the grid holds; clicking a flag only selects it, while the
 * button or Enter on a flag calls choose, which closes the dialog and then calls back. Spacing,
 * margins, title size and scroll height follow the screen through VelkoScreenUtil.
 */
#include "languagedialog.h"

#include "app/flags/flaggrid.h"
#include "core/l10n/s.h"
#include "core/utils/contentlanguages.h"
#include "app/scaling/velkoscreenutil.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace velko {

LanguageDialog::LanguageDialog(OnChosen onChosen, QStringList currentLanguages,
    LanguageDialogType type, QWidget *anyWidgetInWindow)
    : DialogFrame(anyWidgetInWindow, QSizeF(1920, 1080))
    , m_onChosen(std::move(onChosen))
    , m_type(type)
    , m_title(new QLabel)
    , m_scroll(new QScrollArea)
    , m_grid(new FlagGrid(offeredTags(currentLanguages, type), std::nullopt,
          [this](const QString &tag) { select(tag); }))
    , m_button(new QPushButton)
{
    setObjectName(QStringLiteral("languageDialog"));
    m_title->setObjectName(QStringLiteral("languageDialogTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    m_scroll->setObjectName(QStringLiteral("languageDialogScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The flags take the focus, not the area around them.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidget(m_grid);
    // Enter on a flag chooses it and presses the button.
    m_grid->setOnActivated([this](const QString &) { choose(); });
    m_button->setObjectName(QStringLiteral("languageDialogButton"));
    connect(m_button, &QPushButton::clicked, this, &LanguageDialog::choose);
    const QString english = QStringLiteral("en");
    // For an addition English is selected at first when it is still offered; otherwise nothing is
    // selected, and the button starts disabled.
    select(type == LanguageDialogType::languageAddition && m_grid->tags().contains(english)
            ? english
            : QString());

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_title);
    column->addWidget(m_scroll);
    column->addWidget(m_button);
    setContent(content);

    // Runs again on each screen change: gap and title size come from setRadius, the title never
    // below 12 pixels, and the scroll area takes a 0.65 share of screen height.
    VelkoScreenUtil::bind(content, [this, column](const ScreenUtilData &data) {
        const int gap = qRound(data.setRadius(16));
        column->setSpacing(gap);
        column->setContentsMargins(gap, gap, gap, gap);
        QFont font = m_title->font();
        font.setPixelSize(qMax(12, qRound(data.setRadius(28))));
        m_title->setFont(font);
        m_scroll->setFixedHeight(qRound(data.setByScreenHeight(0.65)));
    });
    retranslate();
}

QStringList LanguageDialog::offeredTags(
    const QStringList &currentLanguages, LanguageDialogType type)
{
    // A removal offers exactly the current languages.
    if (type == LanguageDialogType::languageRemoval)
        return currentLanguages;
    // An addition offers the content languages not yet present, in contentLanguageTags order: with
    // en and de present, every other tag.
    QStringList offered;
    for (const QString &tag : contentLanguageTags()) {
        if (!currentLanguages.contains(tag))
            offered.append(tag);
    }
    return offered;
}

void LanguageDialog::select(const QString &tag)
{
    // An empty tag means no selection, and the button is disabled until a flag is chosen.
    m_selected = tag;
    m_grid->setSelected(tag.isEmpty() ? std::nullopt : std::optional(tag));
    m_button->setEnabled(!tag.isEmpty());
}

void LanguageDialog::choose()
{
    // The dialog may go away with the editor's rebuild; the tag is taken first.
    const QString tag = m_selected;
    // With nothing selected, Enter or the button does nothing and the dialog stays open.
    if (tag.isEmpty())
        return;
    // Accepted before the callback, so the callback runs with the dialog already closed.
    accept();
    if (m_onChosen)
        m_onChosen(tag);
}

void LanguageDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    DialogFrame::changeEvent(event);
}

void LanguageDialog::retranslate()
{
    const S s;
    m_title->setText(s.chooseLanguage());
    m_button->setText(m_type == LanguageDialogType::languageAddition ? s.add() : s.delete_());
}

} // namespace velko
