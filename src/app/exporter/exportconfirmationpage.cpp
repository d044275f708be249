/*
 * Builds the page shown before an export starts: a title, a scrolling list of language flag grids
 * with their labels, then download sizes when the state has them and the media warnings, and a
 * start button at the bottom. Each excursion block pairs its alias with its flags and, when
 * languages are missing, adds a note that opens with an explanation and then gives one line per
 * missing language. Empty spacer widgets, collected in gaps, take the scaled padding as their
 * height. nameOtherService can later insert a banner just under the title.
 */
#include "exportconfirmationpage.h"

#include "downloadsizesview.h"
#include "exporterlabel.h"
#include "mediawarningsview.h"

#include "app/widgets/dividerwithtext.h"
#include "app/widgets/servicebanner.h"
#include "app/flags/flaggrid.h"
#include "app/scaling/velkoscreenutil.h"
#include "core/l10n/s.h"

#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace velko {

ExportConfirmationPage::ExportConfirmationPage(
    const ExportConfirmationState &state, std::function<void()> onConfirm, QWidget *parent)
    : QWidget(parent)
    , m_start(new QPushButton(S().startExport()))
{
    const S s;
    setObjectName(QStringLiteral("exportConfirmationPage"));
    auto *column = new QVBoxLayout(this);
    column->addWidget(new ExporterLabel(s.velkoExcursionsSucessfullyCompleted(), 20,
        QStringLiteral("exportConfirmationTitle"), Qt::AlignCenter));

    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    QList<QWidget *> gaps;
    // gap adds an empty widget to the list and remembers it, so the scaling callback can set every
    // gap's height later.
    const auto gap = [&] {
        auto *space = new QWidget;
        rows->addWidget(space);
        gaps.append(space);
    };
    // grid adds a flag grid for the set under the given object name; the same name repeats for
    // every excursion.
    const auto grid = [&](const LanguageSet &languages, const QString &name) {
        auto *flags = new FlagGrid(languages.toList());
        flags->setObjectName(name);
        rows->addWidget(flags);
    };
    rows->addWidget(new ExporterLabel(
        s.museumFeedAvailableLanguages(), 14, QStringLiteral("exportConfirmationText")));
    grid(state.possibleMuseumDescriptionLanguages, QStringLiteral("museumDescriptionFlags"));
    gap();
    rows->addWidget(new ExporterLabel(
        s.museumDescriptionAvailableLanguages(), 14, QStringLiteral("exportConfirmationText")));
    grid(state.possibleMuseumPageLanguages, QStringLiteral("museumPageFlags"));
    gap();
    rows->addWidget(new ExporterLabel(
        s.museumExcursionsAvailableLanguages(), 14, QStringLiteral("exportConfirmationText")));
    gap();
    grid(state.museumAvailableLanguages, QStringLiteral("museumExcursionFlags"));
    rows->addWidget(new ExporterLabel(
        s.excursionsAvailableLanguages(), 14, QStringLiteral("exportConfirmationText")));
    gap();
    // The aliases drive the loop. Where the per-excursion lists are shorter, value(i) gives an
    // empty set or list, so those flags are empty and no missing-language note appears.
    for (qsizetype i = 0; i < state.excursionsAliases.size(); ++i) {
        auto *divider = new DividerWithText(state.excursionsAliases.at(i));
        divider->setObjectName(QStringLiteral("excursionDivider"));
        rows->addWidget(divider);
        grid(state.excursionsAvalableLanguages.value(i), QStringLiteral("excursionFlags"));
        const QList<MissingLanguage> missing = state.missingLanguages.value(i);
        if (!missing.isEmpty()) {
            // The explanation opens the note, followed by one line per missing language, joined
            // with newlines.
            QStringList lines{s.missingLanguagesExplanation()};
            for (const MissingLanguage &language : missing)
                lines.append(describeMissingLanguage(language, s));
            rows->addWidget(new ExporterLabel(
                lines.join(QLatin1Char('\n')), 13, QStringLiteral("missingLanguages")));
        }
        gap();
    }
    if (state.downloadSizes) {
        // The excursion aliases also name the size table's excursion columns.
        rows->addWidget(new DownloadSizesView(*state.downloadSizes, state.excursionsAliases));
        gap();
    }
    rows->addWidget(new MediaWarningsView(state.mediaWarnings));
    rows->addStretch();

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("exportConfirmationScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Horizontal scrolling is off and the list resizes with the area, so the rows take the page's
    // width and scroll only vertically.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);

    m_start->setObjectName(QStringLiteral("exportStartExport"));
    // onConfirm is copied into the slot; if it is empty, the button does nothing.
    connect(m_start, &QPushButton::clicked, this, [onConfirm] {
        if (onConfirm)
            onConfirm();
    });
    column->addWidget(m_start, 0, Qt::AlignHCenter);

    VelkoScreenUtil::bind(this, [this, column, gaps](const ScreenUtilData &data) {
        const int padding = qRound(data.setRadius(20));
        column->setContentsMargins(padding, padding, padding, padding);
        for (QWidget *space : gaps)
            space->setFixedHeight(padding);
        // The page's whole height is fixed from the screen height, and the scroll area takes what
        // the title, banner and button leave.
        setFixedHeight(qRound(data.setByScreenHeight(0.8)));
    });
}

void ExportConfirmationPage::nameOtherService(const QString &baseUrl)
{
    // Index 1 places the banner just below the title, which is the layout's first item. Nothing is
    // inserted unless the layout is a QVBoxLayout, and each call inserts another banner.
    if (auto *column = qobject_cast<QVBoxLayout *>(layout()))
        column->insertWidget(1, new ServiceBanner(baseUrl));
}

} // namespace velko
