/*
 * Checks the pictures and recordings a publication plan sends to phones. usesOf walks the plan
 * into a list of uses without repeats, each an asset with its kind, item and language. survey
 * probes each distinct asset once, then adds the pictures and recordings under images/ and audio/
 * that no use names. warnings turns the surveyed files into warnings in the interface language:
 * unused files, unreadable files, oversized pictures, audio formats that some phones lack, and
 * recordings whose length is far from the other languages of the same exhibit. The calls run in
 * that order, and warnings needs the same uses that survey got.
 */
#include "mediacheck.h"

#include "mediaprobe.h"

#include "core/complete/constructorcompleteexhibitmodel.h"
#include "core/complete/constructorcompleteroutemodel.h"
#include "core/complete/constructorphotomodulemodel.h"
#include "core/exporter/assetfiles.h"
#include "core/exporter/publicationplan.h"
#include "core/l10n/s.h"
#include "core/utils/assetfiletypes.h"
#include "core/utils/printduration.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace velko {

namespace {

// "exhibit 12a “Amber room”": the number visitors key in and the English title (the base
// language), else the first.
QString exhibitLabel(const ConstructorCompleteExhibitModel &exhibit, const S &s)
{
    // The English title wins whenever it is present; otherwise the first non-empty title is used.
    // The number is the first non-blank one. For records lv ("Zāle", " 12 ") and en ("Hall"), this
    // gives "12" and "Hall".
    QString title;
    QString number;
    for (const auto &record : exhibit.locFields()) {
        if (title.isEmpty() || record.language == u"en")
            title = record.field.title;
        if (number.isEmpty() && record.field.number)
            number = record.field.number->trimmed();
    }
    return number.isEmpty() ? s.mediaItemExhibitUnnumbered(title)
                            : s.mediaItemExhibit(number, title);
}

// The item a file list names: a recording with its language, "exhibit 12 “Hall” (lv)".
QString itemOf(const MediaUse &use)
{
    return use.language.isEmpty() ? use.item
                                  : QStringLiteral("%1 (%2)").arg(use.item, use.language);
}

// Takes the list by value because it sorts it. An even count averages the two middle values, so
// {30 s, 100 s} gives 65 s. The list must not be empty; the only caller passes at least two.
std::chrono::milliseconds median(QList<std::chrono::milliseconds> lengths)
{
    std::sort(lengths.begin(), lengths.end());
    const qsizetype middle = lengths.size() / 2;
    return lengths.size() % 2 ? lengths.at(middle)
                              : (lengths.at(middle - 1) + lengths.at(middle)) / 2;
}

struct LengthOutlier
{
    QString language;
    std::chrono::milliseconds length;
    std::chrono::milliseconds median;
};

// Per asset, its recordings that are far off their exhibit's other languages.
QMultiHash<QString, LengthOutlier> lengthOutliers(
    const QList<MediaFile> &files, const QList<MediaUse> &uses)
{
    // Only readable audio with a known duration takes part. A recording the probe could not time
    // is left out of every comparison.
    QHash<QString, std::chrono::milliseconds> lengths;
    for (const MediaFile &file : files) {
        if (file.info.readable() && file.info.kind == MediaKind::audio && file.info.duration)
            lengths.insert(file.asset, *file.info.duration);
    }
    // The recordings of each exhibit, one per language, in the order met.
    QList<QString> exhibits;
    QHash<QString, QList<MediaUse>> recordings;
    for (const MediaUse &use : uses) {
        if (use.kind != MediaKind::audio || use.language.isEmpty() || !lengths.contains(use.asset))
            continue;
        QList<MediaUse> &known = recordings[use.item];
        if (known.isEmpty())
            exhibits.append(use.item);
        // Only the first recording met for each language counts, so a language listed twice does
        // not weigh twice in the median.
        if (std::none_of(known.cbegin(), known.cend(),
                [&](const MediaUse &other) { return other.language == use.language; }))
            known.append(use);
    }
    QMultiHash<QString, LengthOutlier> outliers;
    for (const QString &exhibit : exhibits) {
        const QList<MediaUse> &known = recordings.value(exhibit);
        // A single language has nothing to compare against.
        if (known.size() < 2)
            continue;
        QList<std::chrono::milliseconds> all;
        for (const MediaUse &use : known)
            all.append(lengths.value(use.asset));
        const std::chrono::milliseconds middle = median(all);
        for (const MediaUse &use : known) {
            const std::chrono::milliseconds length = lengths.value(use.asset);
            // The comparison multiplies instead of dividing, so it stays in whole milliseconds.
            // For 30 s and 100 s the median is 65 s. Only the 30 s recording is flagged, because
            // 60 < 65 while 100 is not above 130.
            if (length > middle * MediaCheck::kLengthFactor
                || length * MediaCheck::kLengthFactor < middle)
                outliers.insert(use.asset, {use.language, length, middle});
        }
    }
    return outliers;
}

} // namespace

QString MediaCheck::failureReason(const MediaInfo &info, const S &s)
{
    // Only the program's own failures get a localized text. An unreadable file, or a failure of
    // none, falls back to the probe's detail string.
    switch (info.failure) {
    case MediaFailure::notAFile:
        return s.mediaNotAFile();
    case MediaFailure::noAudio:
        return s.mediaNoAudio();
    case MediaFailure::unreadable:
    case MediaFailure::none:
        break;
    }
    return info.detail;
}

QList<MediaUse> MediaCheck::usesOf(const PublicationPlan &plan, const S &s)
{
    QList<MediaUse> uses;
    // Adds a use unless an identical one, with the same asset, kind, item and language, is already
    // in the list, and keeps the order first met. The same asset under another item is kept as a
    // separate use.
    const auto add = [&](const QString &asset, MediaKind kind, const QString &item,
                         const QString &language = {}) {
        const MediaUse use{asset, kind, item, language};
        if (!uses.contains(use))
            uses.append(use);
    };
    add(plan.museum.museumPhoto(), MediaKind::picture, s.mediaItemMuseum());
    for (qsizetype e = 0; e < plan.excursions.size(); ++e) {
        const ConstructorCompleteExcursionModel &excursion = plan.excursions.at(e);
        // value(e) gives an empty alias when there are fewer aliases than excursions.
        const QString alias = plan.excursionsAliases.value(e);
        add(excursion.imagePath(), MediaKind::picture, s.mediaItemExcursion(alias));
        const ExcursionSteps &steps = excursion.excursionSteps();
        for (qsizetype i = 0; i < steps.size(); ++i) {
            if (steps.at(i)->kind() == ExcursionStepKind::route) {
                const auto &route
                    = static_cast<const ConstructorCompleteRouteModel &>(*steps.at(i));
                // Routes are numbered by their step position counted from 1, and exhibit steps
                // count too: the route at index 2 is route 3.
                add(route.imagePath(), MediaKind::picture, s.mediaItemRoute(int(i) + 1, alias));
                continue;
            }
            const auto &exhibit
                = static_cast<const ConstructorCompleteExhibitModel &>(*steps.at(i));
            const QString label = exhibitLabel(exhibit, s);
            if (exhibit.imagePath())
                add(*exhibit.imagePath(), MediaKind::picture, label);
            // One audio use is added per language record, each tagged with that record's language.
            // lengthOutliers later groups these uses by the exhibit's label.
            for (const auto &record : exhibit.locFields()) {
                if (record.field.audioPath)
                    add(*record.field.audioPath, MediaKind::audio, label, record.language);
            }
            for (const ModuleModelPtr &module : exhibit.additionModules()) {
                if (module->kind() == AdditionalModuleKind::photo)
                    add(static_cast<const ConstructorPhotoModuleModel &>(*module).imagePath(),
                        MediaKind::picture, s.mediaItemPhotoModule(label));
            }
        }
    }
    return uses;
}

QList<MediaFile> MediaCheck::survey(const QString &folder, const QList<MediaUse> &uses)
{
    QList<MediaFile> files;
    QHash<QString, qsizetype> byAsset;
    QSet<QString> usedPaths;
    for (const MediaUse &use : uses) {
        // The first use of an asset decides which kind it is probed as. Later uses only add their
        // item.
        auto found = byAsset.constFind(use.asset);
        if (found == byAsset.cend()) {
            const QString path = assetfiles::localPath(folder, use.asset);
            files.append({use.asset, MediaProbe::probe(path, use.kind), {}});
            found = byAsset.insert(use.asset, files.size() - 1);
            // Canonical paths let the folder scan below recognize a used file however its asset
            // name was written. A missing file has an empty canonical path and is not recorded.
            if (const QString canonical = QFileInfo(path).canonicalFilePath(); !canonical.isEmpty())
                usedPaths.insert(canonical);
        }
        QStringList &items = files[*found].items;
        // Items are kept without repeats. An asset used in two languages of one exhibit lists
        // "(lv)" and "(ru)" separately, but never the same item twice.
        if (!items.contains(itemOf(use)))
            items.append(itemOf(use));
    }

    const QDir root(folder);
    for (const QString &sub : {QStringLiteral("images"), QStringLiteral("audio")}) {
        QStringList paths;
        // QDir::Files without QDir::Hidden leaves hidden files out, and a missing subfolder yields
        // nothing.
        QDirIterator it(root.filePath(sub), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            paths.append(it.next());
        // Sorting makes unnamed files appear in path order, whatever order the directory iteration
        // gives.
        std::sort(paths.begin(), paths.end());
        for (const QString &path : std::as_const(paths)) {
            const bool audio = isAudioFile(path);
            // Files that are neither pictures nor audio are ignored, and so is any file already
            // surveyed as used.
            if ((!audio && !isPictureFile(path))
                || usedPaths.contains(QFileInfo(path).canonicalFilePath()))
                continue;
            // Recorded in the stored form, "/images/x.jpg", with an empty item list.
            files.append({QLatin1Char('/') + root.relativeFilePath(path),
                MediaProbe::probe(path, audio ? MediaKind::audio : MediaKind::picture), {}});
        }
    }
    return files;
}

MediaWarnings MediaCheck::warnings(
    const QList<MediaFile> &files, const QList<MediaUse> &uses, const S &s)
{
    const QMultiHash<QString, LengthOutlier> outliers = lengthOutliers(files, uses);
    MediaWarnings found;
    for (const MediaFile &file : files) {
        const QString items = file.items.join(QStringLiteral("; "));
        const auto warn = [&](MediaWarning::Kind kind, const QString &text) {
            found.append({kind, file.asset, file.items, text});
        };
        // An unused file gets only this warning, whatever its probe found.
        if (!file.used()) {
            warn(MediaWarning::Kind::unused, s.mediaUnused(file.asset));
            continue;
        }
        const MediaInfo &info = file.info;
        // An unreadable file gets no further checks, since its dimensions and duration are not
        // known.
        if (!info.readable()) {
            const QString reason = failureReason(info, s);
            warn(MediaWarning::Kind::unreadable,
                info.kind == MediaKind::picture
                    ? s.mediaUnreadablePicture(file.asset, reason, items)
                    : s.mediaUnreadableAudio(file.asset, reason, items));
            continue;
        }
        // The long side decides: 5000 × 3000 is flagged, and 4096 × 4096 is not.
        if (info.kind == MediaKind::picture
            && std::max(info.dimensions.width(), info.dimensions.height()) > kMaxPictureSide)
            warn(MediaWarning::Kind::largePicture,
                s.mediaLargePicture(file.asset, info.dimensions.width(), info.dimensions.height(),
                    kMaxPictureSide, items));
        if (info.kind == MediaKind::audio) {
            if (const QString format = limitedAudioFormat(info); !format.isEmpty())
                warn(
                    MediaWarning::Kind::audioFormat, s.mediaAudioFormat(file.asset, format, items));
            // Sorted by language, so the order of the warnings does not depend on the hash's
            // iteration order.
            QList<LengthOutlier> own = outliers.values(file.asset);
            std::sort(own.begin(), own.end(), [](const LengthOutlier &a, const LengthOutlier &b) {
                return a.language < b.language;
            });
            for (const LengthOutlier &outlier : std::as_const(own))
                warn(MediaWarning::Kind::lengthMismatch,
                    s.mediaLengthMismatch(file.asset, outlier.language,
                        printDuration(outlier.length), printDuration(outlier.median), items));
        }
    }
    return found;
}

QString MediaCheck::limitedAudioFormat(const MediaInfo &info)
{
    // MP3 and AAC play on every phone. Uncompressed PCM plays too, but at ten times the size;
    // FLAC and Ogg are missing from the built-in players of older iPhones and some Androids.
    if (info.codec.startsWith(u"pcm_"))
        return info.format == u"wav" ? QStringLiteral("WAV") : info.format.toUpper();
    if (info.codec == u"flac")
        return QStringLiteral("FLAC");
    if (info.codec == u"vorbis")
        return QStringLiteral("Ogg Vorbis");
    if (info.codec == u"opus")
        return QStringLiteral("Opus");
    return {};
}

} // namespace velko
