/*
 * Reports the media files a project publishes. The uses of pictures and recordings are collected
 * from a plan covering every excursion, the project folder is surveyed against those uses, and
 * warnings are derived from both. The result goes to standard output either as JSON with "files"
 * and "warnings" arrays, or as one tab-separated line per file, then a blank line, then one line
 * per warning. Warnings never change the exit code: after a successful preparation the command
 * always answers kSuccess.
 */
#include "cliproject.h"
#include "clioutput.h"
#include "commands.h"

#include "core/l10n/s.h"
#include "core/media/mediacheck.h"
#include "core/utils/printduration.h"

#include <QFileInfo>

namespace velko::cli {

namespace {

// Gives each warning kind a fixed JSON name; a value outside the listed kinds yields an empty
// string.
std::string warningKindName(MediaWarning::Kind kind)
{
    switch (kind) {
    case MediaWarning::Kind::largePicture:
        return "largePicture";
    case MediaWarning::Kind::audioFormat:
        return "audioFormat";
    case MediaWarning::Kind::lengthMismatch:
        return "lengthMismatch";
    case MediaWarning::Kind::unreadable:
        return "unreadable";
    case MediaWarning::Kind::unused:
        return "unused";
    }
    return {};
}

nlohmann::ordered_json toJson(const QStringList &texts)
{
    auto list = nlohmann::ordered_json::array();
    for (const QString &text : texts)
        list.push_back(text.toStdString());
    return list;
}

// Name, kind, size, use and items are always present. An unreadable file gets only "error"; a
// picture adds its format and dimensions; audio adds its format, codec, length and stream details.
nlohmann::ordered_json fileJson(const MediaFile &file, const S &s)
{
    const MediaInfo &info = file.info;
    const bool picture = info.kind == MediaKind::picture;
    nlohmann::ordered_json json{{"name", file.asset.toStdString()},
        {"kind", picture ? "picture" : "audio"}, {"size", info.size}, {"used", file.used()},
        {"items", toJson(file.items)}};
    if (!info.readable()) {
        json["error"] = MediaCheck::failureReason(info, s).toStdString();
        return json;
    }
    json["format"] = info.format.toStdString();
    if (picture) {
        json["width"] = info.dimensions.width();
        json["height"] = info.dimensions.height();
        return json;
    }
    json["codec"] = info.codec.toStdString();
    // The length is null rather than 0 when it is unknown, so a consumer can tell a missing length
    // from a zero one.
    json["durationMs"] = info.duration ? nlohmann::ordered_json(info.duration->count()) : nullptr;
    json["bitrate"] = info.bitrate;
    json["sampleRate"] = info.sampleRate;
    json["channels"] = info.channels;
    return json;
}

// "/audio/hall.mp3	48213	mp3 00:12 32 kb/s 22050 Hz 1 ch"
QString fileLine(const MediaFile &file, const S &s)
{
    const MediaInfo &info = file.info;
    QString details;
    if (!info.readable()) {
        details = QStringLiteral("unreadable: ") + MediaCheck::failureReason(info, s);
    } else if (info.kind == MediaKind::picture) {
        details = QStringLiteral("%1 %2×%3")
                      .arg(info.format)
                      .arg(info.dimensions.width())
                      .arg(info.dimensions.height());
    } else {
        QStringList parts{info.codec,
            info.duration ? printDuration(*info.duration) : QStringLiteral("length unknown")};
        // The bitrate is rounded to whole kb/s, so 32400 gives qRound64(32.4) = 32 and prints "32
        // kb/s"; this value, the sample rate and the channel count are left out when they are 0 or
        // less.
        if (info.bitrate > 0)
            parts.append(QStringLiteral("%1 kb/s").arg(qRound64(info.bitrate / 1000.0)));
        if (info.sampleRate > 0)
            parts.append(QStringLiteral("%1 Hz").arg(info.sampleRate));
        if (info.channels > 0)
            parts.append(QStringLiteral("%1 ch").arg(info.channels));
        details = parts.join(QLatin1Char(' '));
    }
    // Columns are name, size in bytes and details; "unused" is added as a fourth column only for
    // files that nothing uses.
    QString line = QStringLiteral("%1\t%2\t%3").arg(file.asset).arg(info.size).arg(details);
    if (!file.used())
        line += QStringLiteral("\tunused");
    return line;
}

} // namespace

// The published pictures and recordings (every saved excursion) with what phones will receive,
// then the files in images/ and audio/ that nothing uses, then the warnings.
int runMediaCheck(const CommandLine &line)
{
    const S s = S::load(QStringLiteral("en"));
    // The folder is checked before a project is opened, so a wrong path ends with
    // kUsageOrFileError and a plain message.
    if (!QFileInfo(line.folder).isDir()) {
        complain(QStringLiteral("%1 is not a folder").arg(line.folder));
        return kUsageOrFileError;
    }
    CliProject project(line.folder);
    project.tolerateMissingKeyring();
    // "all" is used regardless of --excursions, so uses from every excursion count and no file is
    // wrongly reported as unused.
    const auto prepared = project.preparePlan(QStringLiteral("all"), s);
    if (const int *code = std::get_if<int>(&prepared))
        return *code;

    // The order matters: the survey needs the uses to mark files as used, and the warnings need
    // both the files and the uses.
    const QList<MediaUse> uses = MediaCheck::usesOf(std::get<PublicationPlan>(prepared), s);
    const QList<MediaFile> files = MediaCheck::survey(project.folder(), uses);
    const MediaWarnings warnings = MediaCheck::warnings(files, uses, s);

    if (line.json) {
        auto fileList = nlohmann::ordered_json::array();
        for (const MediaFile &file : files)
            fileList.push_back(fileJson(file, s));
        auto warningList = nlohmann::ordered_json::array();
        for (const MediaWarning &warning : warnings)
            warningList.push_back(
                {{"kind", warningKindName(warning.kind)}, {"file", warning.asset.toStdString()},
                    {"items", toJson(warning.items)}, {"text", warning.text.toStdString()}});
        printJson({{"files", fileList}, {"warnings", warningList}});
        return kSuccess;
    }
    for (const MediaFile &file : files)
        printOut(fileLine(file, s));
    // A blank line separates the file lines from the warnings; "No warnings." is printed when the
    // list is empty.
    printOut(QString());
    if (warnings.isEmpty())
        printOut(QStringLiteral("No warnings."));
    for (const MediaWarning &warning : warnings)
        printOut(QStringLiteral("warning: ") + warning.text);
    return kSuccess;
}

} // namespace velko::cli
