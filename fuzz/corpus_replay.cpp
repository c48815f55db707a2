// The fuzz target without libFuzzer: feeds every file of the folders named on
// the command line (or the files named themselves), in name order, to
// LLVMFuzzerTestOneInput once each. The usual build links it with the target,
// so the target keeps compiling against the sources it reads and every seed
// keeps passing through it. An input that cannot be read, an exception that
// escapes the target, or finding no input at all fails the run; a crash ends
// it as it would under libFuzzer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

namespace fs = std::filesystem;

/// The files of a folder in name order, or the path itself when it is not a folder.
std::vector<fs::path> inputsAt(const fs::path &path)
{
    if (!fs::is_directory(path))
        return { path };
    std::vector<fs::path> files;
    for (const fs::directory_entry &entry : fs::directory_iterator(path)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<std::string> contentsOf(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::cerr << "Usage: " << argv[0] << " FOLDER_OR_FILE...\n";
        return 2;
    }
    std::size_t replayed = 0;
    for (int i = 1; i < argc; ++i) {
        for (const fs::path &file : inputsAt(argv[i])) {
            const std::optional<std::string> bytes = contentsOf(file);
            if (!bytes) {
                std::cerr << "Cannot read " << file << '\n';
                return 1;
            }
            // Named before it runs, so a crash shows which input caused it.
            std::cout << file.filename().string() << " (" << bytes->size() << " bytes)" << std::endl;
            try {
                LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes->data()), bytes->size());
            } catch (const std::exception &escaped) {
                std::cerr << file << " let an exception escape: " << escaped.what() << '\n';
                return 1;
            }
            ++replayed;
        }
    }
    if (replayed == 0) {
        std::cerr << "No inputs found\n";
        return 1;
    }
    std::cout << replayed << " inputs replayed\n";
    return 0;
}
