#pragma once

#include <QByteArray>
#include <QStringList>

namespace velko::test {

// One run of the built velko-cli: exit code (-1 when it did not start or end normally) and
// what it wrote.
struct CliRun
{
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// Runs velko-cli with the arguments, writes the input to its standard input and closes it.
// Environment entries are "NAME=value" added to this process's environment.
CliRun runCli(const QStringList &arguments, const QByteArray &input = {},
    const QStringList &environment = {}, int timeoutMs = 120000);

} // namespace velko::test
