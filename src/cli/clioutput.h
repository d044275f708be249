#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

namespace velko::cli {

// Exit codes of every command.
enum ExitCode : int {
    kSuccess = 0,
    // Problems found in the project, or the service refused the publication.
    kProblems = 1,
    // A wrong command line, or a file that cannot be read or written.
    kUsageOrFileError = 2,
};

// Text on standard output or standard error, as UTF-8.
void printOut(const QString &text);
void printError(const QString &text);
void writeOut(const QByteArray &bytes);
// The JSON indented, then a line break.
void printJson(const nlohmann::ordered_json &json);
// "velko-cli: " and the message on standard error.
void complain(const QString &message);
void warn(const QString &message);

} // namespace velko::cli
