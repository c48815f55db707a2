#include "PrivateSessionBus.h"

#include <QByteArray>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

/// Which bus the test runs on: unset before it started itself again inside a
/// private session, "private" there, "none" where ctest took every bus away.
constexpr char busVariable[] = "VORSAI_TEST_BUS";

} // namespace

namespace sessionbus {

bool runPrivately(int argc, char *argv[], Services services)
{
    if (!qEnvironmentVariableIsEmpty(busVariable))
        return true;
    qputenv(busVariable, "private");
    static char runner[] = VORSAI_DBUS_RUN_SESSION;
    static char configOption[] = "--config-file=" VORSAI_BUS_WITHOUT_SERVICES;
    static char endOfOptions[] = "--";
    std::vector<char *> arguments { runner };
    if (services == Services::None)
        arguments.push_back(configOption);
    arguments.push_back(endOfOptions);
    arguments.insert(arguments.end(), argv, argv + argc);
    arguments.push_back(nullptr);
    execv(runner, arguments.data());
    std::fprintf(stderr, "%s: cannot start %s: %s\n", argv[0], runner, std::strerror(errno));
    return false;
}

bool withoutBus()
{
    return qgetenv(busVariable) == "none";
}

} // namespace sessionbus
