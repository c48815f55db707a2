#pragma once

#include <QTest>
#include <QtGlobal>

/// @file
/// A test that cannot run for want of something (a tool, a part of the
/// build, the administrator) says so with VORSAI_SKIP_WITHOUT. QTest counts a
/// skip as a pass; the executable's main (VORSAI_TEST_MAIN,
/// VORSAI_TEST_GUILESS_MAIN, or vorsai::test::run in a main of its own) exits
/// with vorsai::test::skippedStatus when nothing failed and something
/// was skipped that way, which ctest reports as skipped (SKIP_RETURN_CODE in
/// tests/CMakeLists.txt). Where every test must run (CI sets
/// VORSAI_TESTS_NO_SKIP=1), the same want is a failure.
///
/// A plain QSKIP stays for a function that runs in another ctest entry (a
/// test without a session bus, say): it is not missing anything.

namespace vorsai::test {

/// The exit status ctest reads as "skipped".
inline constexpr int skippedStatus = 77;

/// Whether a test skipped for want of something.
inline bool &skippedForWant()
{
    static bool skipped = false;
    return skipped;
}

/// Whether the executable's main turns such a skip into skippedStatus: a
/// skip that nothing reports would count as a pass again.
inline bool &mainReportsSkips()
{
    static bool reports = false;
    return reports;
}

[[nodiscard]] inline bool skipsAreFailures()
{
    return qEnvironmentVariableIntValue("VORSAI_TESTS_NO_SKIP") == 1;
}

/// The exit status for QTest's count of failures.
[[nodiscard]] inline int exitStatus(int failures)
{
    if (failures == 0)
        return skippedForWant() ? skippedStatus : 0;
    // A count that reads as a skip is still a failure.
    return failures == skippedStatus ? skippedStatus + 1 : failures;
}

/// QTest::qExec, with the exit status of exitStatus: what a main of its own
/// returns.
inline int run(QObject &test, int argc, char *argv[])
{
    mainReportsSkips() = true;
    return exitStatus(QTest::qExec(&test, argc, argv));
}

} // namespace vorsai::test

/// Skips the current test function (or, in initTestCase, the whole test)
/// for want of `what`, or fails it where skips are failures.
#define VORSAI_SKIP_WITHOUT(what)                                                                            \
    do {                                                                                                     \
        if (!vorsai::test::mainReportsSkips())                                                               \
            QFAIL("a skip needs VORSAI_TEST_MAIN (or vorsai::test::run) to be reported");                    \
        if (vorsai::test::skipsAreFailures())                                                                \
            QFAIL("not run for want of: " what " (VORSAI_TESTS_NO_SKIP is set)");                            \
        vorsai::test::skippedForWant() = true;                                                               \
        QSKIP("not run for want of: " what);                                                                 \
    } while (false)

/// Skips the current test function for want of something no installation
/// gives (a network address besides the loopback, the administrator): it is
/// reported as a skip, and stays one where skips are failures, since CI
/// cannot provide it.
#define VORSAI_SKIP_ON_THIS_MACHINE(what)                                                                    \
    do {                                                                                                     \
        if (!vorsai::test::mainReportsSkips())                                                               \
            QFAIL("a skip needs VORSAI_TEST_MAIN (or vorsai::test::run) to be reported");                    \
        vorsai::test::skippedForWant() = true;                                                               \
        QSKIP("not run on this machine, for want of: " what);                                                \
    } while (false)

/// QTEST_MAIN and QTEST_GUILESS_MAIN, through vorsai::test::run.
#define VORSAI_TEST_MAIN_WITH(TestObject, ...)                                                               \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                   \
        __VA_ARGS__                                                                                          \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return vorsai::test::run(tc, argc, argv);                                                            \
    }
#define VORSAI_TEST_MAIN(TestObject) VORSAI_TEST_MAIN_WITH(TestObject, QTEST_MAIN_SETUP())
#define VORSAI_TEST_GUILESS_MAIN(TestObject)                                                                 \
    VORSAI_TEST_MAIN_WITH(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
