// The command line: options, the start-up line that scripts read, and a clean
// stop on SIGTERM.

#include "Options.h"
#include "TestService.h"

#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <regex>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves the declaration of environ to the program. It is passed to posix_spawn so that the
// child inherits this process's environment.
extern char **environ;

using namespace testing_support;

TEST(CommandLine, Options)
{
    struct Case
    {
        std::vector<std::string> arguments;
        int exitCode; ///< -1: runs
    };
    const Case cases[] = {
        { {}, -1 },
        { { "--port", "0", "--data", "/tmp/x" }, -1 },
        { { "--port=9000", "--access-ttl=5", "--max-upload-mb", "2", "--latest-version", "2.0.0" }, -1 },
        { { "--host", "::1" }, -1 },
        { { "--host", "localhost" }, -1 },
        { { "--host", "0.0.0.0", "--allow-remote" }, -1 },
        { { "--host", "0.0.0.0" }, 2 },
        { { "--host", "192.168.0.10" }, 2 },
        { { "--port", "70000" }, 2 },
        { { "--port", "12ab" }, 2 },
        { { "--access-ttl", "0" }, 2 },
        { { "--port" }, 2 },
        { { "--frobnicate" }, 2 },
        { { "--help" }, 0 },
        { { "--version" }, 0 },
    };
    for (const auto &c : cases) {
        const auto parsed = parseOptions(c.arguments);
        std::string joined;
        for (const auto &argument : c.arguments)
            joined += argument + " ";
        // Parsed options count as -1, so one comparison covers both running and exiting.
        EXPECT_EQ(parsed.options ? -1 : parsed.exitCode, c.exitCode) << joined << parsed.message;
    }
    // Both spellings, "--name=value" and "--name value", are mixed here. Two megabytes become 2 *
    // 1024 * 1024 = 2097152 bytes, and what was not given falls back to a default.
    const auto parsed = parseOptions({ "--port=9000", "--access-ttl=5", "--max-upload-mb", "2" });
    EXPECT_EQ(parsed.options->port, 9000);
    EXPECT_EQ(parsed.options->accessTtlSeconds, 5);
    EXPECT_EQ(parsed.options->maxUploadBytes(), 2u * 1024 * 1024);
    EXPECT_EQ(parsed.options->latestVersion, "1.8.0");
    EXPECT_FALSE(parsed.options->dataDir.empty());
}

TEST(CommandLine, StartsPrintsItsAddressAndStopsOnSigterm)
{
    TempDir dataDir;
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe's write end, and the read end stays with the
    // test.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string data = dataDir.path().string();
    // Port 0 lets the system choose a free port, so the number has to be read from the output.
    const char *argv[] = { DEVSERVICE_EXECUTABLE, "--port", "0", "--data", data.c_str(), "--no-demo",
        "--quiet", "--latest-version", "2.1.0", nullptr };
    pid_t pid = 0;
    ASSERT_EQ(
        posix_spawn(&pid, DEVSERVICE_EXECUTABLE, &actions, nullptr, const_cast<char **>(argv), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // Without this the pipe would stay open after a child that died early, and fgets would wait
    // for ever.
    close(out[1]);

    FILE *output = fdopen(out[0], "r");
    char line[512] = {};
    // Reading also serves as the wait for start-up, so the address must be on the first line
    // printed.
    ASSERT_NE(fgets(line, sizeof line, output), nullptr);
    std::cmatch match;
    ASSERT_TRUE(std::regex_search(line, match, std::regex(R"(listening on http://127\.0\.0\.1:(\d+))")))
        << line;
    const int port = std::stoi(match[1]);

    httplib::Client client("127.0.0.1", port);
    const auto update = TestService::read(client.Get(api("windows-update.php")));
    EXPECT_EQ(update.status, 200);
    EXPECT_EQ(update.body["latest_version"], "2.1.0");
    EXPECT_FALSE(update.body["release_notes"].get<std::string>().empty());
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    const auto downloadUrl = update.body["download_url"].get<std::string>();
    // The link has to carry the port really in use. Its base is then cut off, because the client
    // takes a path.
    ASSERT_EQ(downloadUrl.rfind(base + "/", 0), 0u) << downloadUrl;
    const auto download = client.Get(downloadUrl.substr(base.size()));
    EXPECT_TRUE(download && download->status == 200);

    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A process killed by SIGTERM would not count as exited, so this proves that the signal was
    // handled.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    fclose(output);
    EXPECT_TRUE(std::filesystem::exists(dataDir.path() / "vorsai.sqlite3"));
}
