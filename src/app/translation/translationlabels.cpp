/*
 * Turns the translation model's values into display texts and colours: item labels by kind, field
 * keys into the labels their editors use, and a status into a text, a mark and a colour. The texts
 * come from S at each call, so calling again after a language change gives the new language.
 * translationItemLabel indents modules, and the import dialog trims that indent again.
 */
#include "translationlabels.h"

#include "core/l10n/s.h"
#include "core/models/fieldnames.h"

namespace velko {

QString translationItemLabel(const TranslatableItem &item)
{
    const S s;
    // An unnamed item is named by its list position counted from one, so position 0 reads as the
    // kind text, ": 1".
    const auto named = [&](const QString &kind) {
        const QString name
            = item.name.isEmpty() ? QString::number(item.listPosition + 1) : item.name;
        return kind + QStringLiteral(": ") + name;
    };
    switch (item.kind) {
    case TranslatableItemKind::museum:
        return named(s.museum());
    case TranslatableItemKind::excursion:
        return named(s.excursion());
    case TranslatableItemKind::exhibit:
        return named(s.exhibit());
    case TranslatableItemKind::route:
        return named(s.route());
    case TranslatableItemKind::module:
        // A module falls through to be named by its module kind instead of its own name.
        break;
    }
    // Modules stand indented under their exhibit, named by kind as the module dialog does.
    QString kind;
    switch (item.moduleKind) {
    case AdditionalModuleKind::photo:
        kind = s.photo();
        break;
    case AdditionalModuleKind::paragraph:
        kind = s.paragraph();
        break;
    case AdditionalModuleKind::fact:
        kind = s.fact();
        break;
    case AdditionalModuleKind::quiz:
        kind = s.quizz();
        break;
    }
    // The six spaces set a module below its exhibit in a plain list.
    return QStringLiteral("      ") + kind;
}

QString translationFieldLabel(const QString &key)
{
    namespace fn = fieldnames;
    const S s;
    // Each pair joins a field-name constant to an S member function; a match calls it on s. Keys
    // are compared whole, so a key with any suffix falls through.
    const QList<std::pair<const QString &, QString (S::*)() const>> labels{
        {fn::kMuseumNameBase, &S::museumName},
        {fn::kExcursionNameBase, &S::excursionName},
        {fn::kExhibitTitleBase, &S::exhibitTitle},
        {fn::kExhibitSubtitleBase, &S::exhibitSubtitle},
        {fn::kExhibitDescriptionBase, &S::exhibitDescription},
        {fn::kImageTitleBase, &S::photoTitle},
        {fn::kParagraphTitleBase, &S::paragraphTitle},
        {fn::kParagraphTextBase, &S::paragraphText},
        {fn::kInterestingFactTitleBase, &S::factTitle},
        {fn::kInterestingFactTextBase, &S::factText},
        {fn::kQuizQuestionBase, &S::quizQuestion},
        {fn::kRouteTextBase, &S::routeText},
    };
    for (const auto &[base, label] : labels) {
        if (key == base)
            return (s.*label)();
    }
    // "QuizAnswer 0" is the first answer, numbered from one as its editor does.
    if (key.startsWith(fn::kQuizAnswerBase + QLatin1Char(' '))) {
        bool ok = false;
        // section(' ', 1) takes everything after the first space, so "QuizAnswer 2 x" fails toInt
        // and returns the key unchanged.
        const int index = key.section(QLatin1Char(' '), 1).toInt(&ok);
        if (ok)
            return s.quizAnswer(index + 1);
    }
    return key;
}

QString translationStatusText(TranslationStatus status)
{
    const S s;
    switch (status) {
    case TranslationStatus::complete:
        return s.translationComplete();
    case TranslationStatus::partly:
        return s.translationPartly();
    case TranslationStatus::missing:
        return s.translationMissing();
    }
    // A value outside the enum gives an empty string.
    return {};
}

QString translationStatusMark(TranslationStatus status)
{
    switch (status) {
    case TranslationStatus::complete:
        // Each status has its own mark, shown in a cell with the colour from
        // translationStatusColor.
        return QStringLiteral("\u2714");
    case TranslationStatus::partly:
        return QStringLiteral("\u25D0");
    case TranslationStatus::missing:
        return QStringLiteral("\u2716");
    }
    return {};
}

QColor translationStatusColor(TranslationStatus status)
{
    switch (status) {
    case TranslationStatus::complete:
        // The colours are fixed and do not follow Theme. A value outside the enum gives an invalid
        // QColor.
        return QColor(0x2E, 0x7D, 0x32);
    case TranslationStatus::partly:
        return QColor(0xB2, 0x6A, 0x00);
    case TranslationStatus::missing:
        return QColor(0x8E, 0x24, 0x24);
    }
    return {};
}

} // namespace velko
