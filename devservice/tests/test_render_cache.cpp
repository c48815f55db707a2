// The cache of rendered mixes that data folders share: each file is made
// once, whole, and every data folder gets the same file.

#include "TestService.h"
#include "demo/RenderCache.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

constexpr const char *name = "mix-0123456789abcdef.ogg";
const std::string content(100000, 'm');

std::string fileBytes(const fs::path &path)
{
    std::ifstream stream(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>() };
}

/// A renderer that counts its runs and takes its time, writing in two
/// halves, so that a reader who sees its file early sees half of it.
struct SlowRenderer
{
    std::atomic<int> runs { 0 };

    void operator()(const fs::path &file)
    {
        ++runs;
        std::ofstream stream(file, std::ios::binary);
        stream << content.substr(0, content.size() / 2) << std::flush;
        // Long enough for a reader that does not wait for the lock to come between.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        stream << content.substr(content.size() / 2);
    }
};

/// Files in `dir` other than the cached one and its lock.
std::vector<std::string> strayFiles(const fs::path &dir)
{
    std::vector<std::string> stray;
    for (const auto &entry : fs::directory_iterator(dir)) {
        const auto file = entry.path().filename().string();
        if (file != name && file != std::string(name) + ".lock")
            stray.push_back(file);
    }
    return stray;
}

} // namespace

TEST(RenderCache, RendersOnceForEveryDataFolderAndLinksTheSameFile)
{
    TempDir cacheDir;
    TempDir firstFolder;
    TempDir secondFolder;
    demo::RenderCache cache(cacheDir.path() / "mixes");
    SlowRenderer renderer;
    const auto render = [&renderer](const fs::path &file) { renderer(file); };

    cache.place(name, render, firstFolder.path() / "a.ogg");
    cache.place(name, render, secondFolder.path() / "b.ogg");

    EXPECT_EQ(renderer.runs, 1);
    const auto cached = cacheDir.path() / "mixes" / name;
    EXPECT_EQ(fileBytes(cached), content);
    EXPECT_TRUE(fs::equivalent(cached, firstFolder.path() / "a.ogg"));
    EXPECT_TRUE(fs::equivalent(cached, secondFolder.path() / "b.ogg"));
    EXPECT_EQ(fs::hard_link_count(cached), 3u);
}

// Services that start together (tests in parallel) wait for one rendering,
// and none of them sees half a file.
TEST(RenderCache, ServicesStartingAtOnceRenderOnceAndSeeTheWholeFile)
{
    TempDir cacheDir;
    TempDir dataFolder;
    SlowRenderer renderer;
    constexpr std::size_t count = 4;
    std::vector<std::string> seen(count);
    std::vector<std::thread> services;
    for (std::size_t i = 0; i < count; ++i) {
        services.emplace_back([&, i] {
            demo::RenderCache cache(cacheDir.path());
            const auto placed = dataFolder.path() / (std::to_string(i) + ".ogg");
            cache.place(
                name, [&renderer](const fs::path &file) { renderer(file); }, placed);
            seen[i] = fileBytes(placed); // what a player would fetch right away
        });
    }
    for (auto &service : services)
        service.join();

    EXPECT_EQ(renderer.runs, 1);
    for (std::size_t i = 0; i < count; ++i)
        EXPECT_EQ(seen[i], content) << i;
    EXPECT_TRUE(strayFiles(cacheDir.path()).empty());
}

TEST(RenderCache, AFailedRenderingLeavesNothingAndIsTriedAgain)
{
    TempDir cacheDir;
    TempDir dataFolder;
    demo::RenderCache cache(cacheDir.path());
    const auto failing = [](const fs::path &file) {
        std::ofstream(file, std::ios::binary) << content.substr(0, 10);
        throw std::runtime_error("disk full");
    };
    EXPECT_THROW(cache.place(name, failing, dataFolder.path() / "a.ogg"), std::runtime_error);
    EXPECT_FALSE(fs::exists(cacheDir.path() / name));
    EXPECT_TRUE(strayFiles(cacheDir.path()).empty());

    SlowRenderer renderer;
    cache.place(
        name, [&renderer](const fs::path &file) { renderer(file); }, dataFolder.path() / "a.ogg");
    EXPECT_EQ(renderer.runs, 1);
    EXPECT_EQ(fileBytes(dataFolder.path() / "a.ogg"), content);
}

// A service killed while it rendered left its unfinished file; the next
// rendering of that name clears it away, and leaves other names alone.
TEST(RenderCache, UnfinishedFilesOfACutRenderingAreRemoved)
{
    TempDir cacheDir;
    TempDir dataFolder;
    const auto cutOff = cacheDir.path() / (std::string(name) + ".4242-0.part");
    const auto otherMix = cacheDir.path() / "other-mix.ogg.4242-1.part";
    std::ofstream(cutOff) << "half";
    std::ofstream(otherMix) << "half";

    demo::RenderCache cache(cacheDir.path());
    SlowRenderer renderer;
    cache.place(
        name, [&renderer](const fs::path &file) { renderer(file); }, dataFolder.path() / "a.ogg");

    EXPECT_FALSE(fs::exists(cutOff));
    EXPECT_TRUE(fs::exists(otherMix));
}

// Where no cache can be kept (its folder cannot be made), every data folder
// renders its own file.
TEST(RenderCache, WithoutACacheFolderRendersIntoTheDataFolder)
{
    TempDir dataFolder;
    const auto blocker = dataFolder.path() / "not-a-folder";
    std::ofstream(blocker) << "a file where the cache folder would go";
    demo::RenderCache cache(blocker / "mixes");
    SlowRenderer renderer;
    const auto render = [&renderer](const fs::path &file) { renderer(file); };

    cache.place(name, render, dataFolder.path() / "a.ogg");
    cache.place(name, render, dataFolder.path() / "b.ogg");

    EXPECT_EQ(renderer.runs, 2);
    EXPECT_EQ(fileBytes(dataFolder.path() / "a.ogg"), content);
    EXPECT_EQ(fileBytes(dataFolder.path() / "b.ogg"), content);
}

// No hard link reaches across file systems: the data folder gets a copy.
TEST(RenderCache, OnAnotherFileSystemTheDataFolderGetsACopy)
{
    const fs::path otherSystem = "/dev/shm";
    TempDir cacheDir;
    struct stat cacheStat
    {
    };
    struct stat otherStat
    {
    };
    if (::stat(cacheDir.path().c_str(), &cacheStat) != 0 || ::stat(otherSystem.c_str(), &otherStat) != 0
        || cacheStat.st_dev == otherStat.st_dev)
        GTEST_SKIP() << "no second file system at " << otherSystem;
    const auto destination
        = otherSystem / ("vorsai-render-cache-test-" + std::to_string(::getpid()) + ".ogg");
    demo::RenderCache cache(cacheDir.path());
    SlowRenderer renderer;

    cache.place(
        name, [&renderer](const fs::path &file) { renderer(file); }, destination);

    EXPECT_EQ(fileBytes(destination), content);
    EXPECT_EQ(fs::hard_link_count(cacheDir.path() / name), 1u);
    fs::remove(destination);
}
