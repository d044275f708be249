/*
 * Writes command output as UTF-8 to standard output or standard error, adding a line break to
 * every text except writeOut's raw bytes, and prefixes errors and warnings with the program name.
 */
#include "clioutput.h"

#include <cstdio>

namespace velko::cli {

namespace {

void write(std::FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    // Flushing after every write keeps output and error lines in the order they were written when
    // both streams share a terminal.
    std::fflush(stream);
}

} // namespace

void printOut(const QString &text)
{
    write(stdout, text.toUtf8() + '\n');
}

void printError(const QString &text)
{
    write(stderr, text.toUtf8() + '\n');
}

void writeOut(const QByteArray &bytes)
{
    write(stdout, bytes);
}

void printJson(const nlohmann::ordered_json &json)
{
    write(stdout, QByteArray::fromStdString(json.dump(2)) + '\n');
}

void complain(const QString &message)
{
    printError(QStringLiteral("velko-cli: ") + message);
}

void warn(const QString &message)
{
    printError(QStringLiteral("velko-cli: warning: ") + message);
}

} // namespace velko::cli
