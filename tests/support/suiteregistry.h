#pragma once

// Every suite includes this header before any code of its own, so the table types are declared
// before a suite compiled earlier in the same batch could use them undeclared.
#include "testmetatypes.h"

#include <QtTest>

#include <functional>
#include <map>
#include <string>

namespace velko {

// Test suites that share one program. Each suite registers itself under the name of its file
// (tst_wireformat) while the program starts; the program's main runs the one suite named on its
// command line, so every suite still runs in a process of its own, as ctest starts it.
class SuiteRegistry
{
public:
    using Run = std::function<int(int argc, char **argv)>;

    // Registers the suite of a source file under the file's base name (a second suite of the same
    // name ends the program); returns true, so that it can initialise a file-local constant while
    // the program starts.
    static bool add(const char *sourceFile, Run run);
    // Runs the suite named by argv[1] with the rest of the arguments, as its own program would.
    static int runNamed(int argc, char **argv);

private:
    static std::map<std::string, Run> &suites();
};

} // namespace velko

// A suite's entry point, in place of QtTest's QTEST_MAIN family: the same application object,
// the same set-up (initMain, the source path for QFINDTESTDATA), one suite per run.
#define VELKO_SUITE_ENTRY(TestObject, ...)                                                         \
    namespace {                                                                                    \
    const bool registered##TestObject                                                              \
        = velko::SuiteRegistry::add(__FILE__, [](int argc, char **argv) {                          \
              QTest::Internal::callInitMain<TestObject>();                                         \
              __VA_ARGS__                                                                          \
              TestObject tc;                                                                       \
              QTest::setMainSourcePath(__FILE__);                                                  \
              return QTest::qExec(&tc, argc, argv);                                                \
          });                                                                                      \
    }

// A suite with a QApplication (widgets), with a QCoreApplication, and without any.
#define VELKO_TEST_MAIN(TestObject) VELKO_SUITE_ENTRY(TestObject, QTEST_MAIN_SETUP())
#define VELKO_TEST_GUILESS_MAIN(TestObject)                                                        \
    VELKO_SUITE_ENTRY(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
#define VELKO_TEST_APPLESS_MAIN(TestObject) VELKO_SUITE_ENTRY(TestObject)
