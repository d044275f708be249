#include "suiteregistry.h"

#include "testkeyring.h"

#include <QFileInfo>

#include <cstdio>
#include <vector>

namespace velko {

std::map<std::string, SuiteRegistry::Run> &SuiteRegistry::suites()
{
    // Filled by file-local constants while the program starts, whatever their order.
    static std::map<std::string, Run> registered;
    return registered;
}

bool SuiteRegistry::add(const char *sourceFile, Run run)
{
    const QString name = QFileInfo(QString::fromUtf8(sourceFile)).completeBaseName();
    // Two suites of one name would leave one of them never run.
    if (!suites().emplace(name.toStdString(), std::move(run)).second)
        qFatal("Two test suites are named %s", qPrintable(name));
    return true;
}

int SuiteRegistry::runNamed(int argc, char **argv)
{
    const auto found = argc >= 2 ? suites().find(argv[1]) : suites().end();
    if (found == suites().end()) {
        std::fprintf(stderr, "usage: %s SUITE [QtTest options]\nsuites:\n", argc ? argv[0] : "");
        for (const auto &[name, run] : suites())
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    // The suite sees its own name as the program's: QCoreApplication takes the application name
    // from it, and with it the folders of QStandardPaths' test mode and of QSettings, which must
    // not be shared by suites that ctest runs side by side.
    std::vector<char *> arguments{argv[1]};
    for (int i = 2; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    test::useTestKeyringService();
    int count = int(arguments.size()) - 1;
    return found->second(count, arguments.data());
}

} // namespace velko
