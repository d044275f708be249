// The main of a program that holds several test suites: runs the one named first.
#include "suiteregistry.h"

int main(int argc, char *argv[])
{
    return velko::SuiteRegistry::runNamed(argc, argv);
}
