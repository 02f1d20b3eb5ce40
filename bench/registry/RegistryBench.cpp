// What the settings store costs a start and a close, against the small file of a player and
// against one at the store's size limit that other programs filled with some 40,000 keys: the
// start opens the program's key and reads its five values, the close opens it and writes them,
// each write a replacement of the file under its lock, flushed to the disk. Both sizes should
// take about the same time per byte, and the one at the limit well under half a second.

#include "toolkit/registry/TRegistry.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

constexpr std::size_t kSizeLimit = 1024 * 1024;
// Room below the limit for the values a close adds to a file that lacked them.
constexpr std::size_t kRoomForTheValues = 512;
constexpr const char* kProgramKey = "\\Software\\Vantel";
constexpr std::array<const char*, 5> kValues = {"ricorsione", "evidenzia", "uomorosso",
                                                "ingrandito", "lineaVittoria"};

const std::string kSmallFile = "Windows Registry Editor Version 5.00\n"
                               "\n"
                               "[HKEY_CURRENT_USER\\Software\\Vantel]\n"
                               "\"ricorsione\"=dword:00000004\n"
                               "\"evidenzia\"=dword:00000001\n"
                               "\"uomorosso\"=dword:00000001\n"
                               "\"ingrandito\"=dword:00000000\n"
                               "\"lineaVittoria\"=dword:00000001\n"
                               "\n";

// The small file, then keys of other programs, one short value each, up to the limit.
std::string fileAtTheLimit() {
    std::string text = kSmallFile;
    for (int key = 0;; ++key) {
        const std::string entry =
            "[HKEY_CURRENT_USER\\K" + std::to_string(key) + "]\n\"v\"=dword:00000001\n\n";
        if (text.size() + entry.size() > kSizeLimit - kRoomForTheValues) {
            return text;
        }
        text += entry;
    }
}

// A settings folder of the benchmark's own, holding the file, for as long as it lives.
class SettingsFolder {
public:
    explicit SettingsFolder(const std::string& contents) {
        std::string pattern = std::filesystem::temp_directory_path() / "vantel-bench-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        root_ = pattern;
        std::filesystem::create_directories(root_ / "vantel");
        std::ofstream(root_ / "vantel" / "registry.reg", std::ios::binary) << contents;
        ::setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
    }
    ~SettingsFolder() { std::filesystem::remove_all(root_); }
    SettingsFolder(const SettingsFolder&) = delete;
    SettingsFolder& operator=(const SettingsFolder&) = delete;

private:
    std::filesystem::path root_;
};

const std::string& fileOfSize(std::int64_t atTheLimit) {
    static const std::string small = kSmallFile;
    static const std::string large = fileAtTheLimit();
    return atTheLimit != 0 ? large : small;
}

// Runs `use` on the program's key, opened afresh each iteration as the program opens it.
template <typename Use> void onTheProgramsKey(benchmark::State& state, Use use) {
    const std::string& contents = fileOfSize(state.range(0));
    const SettingsFolder folder(contents);
    for (auto _ : state) {
        TRegistry registry;
        registry.OpenKey(kProgramKey, true);
        for (const char* value : kValues) {
            use(registry, value);
        }
    }
    state.counters["bytes"] = static_cast<double>(contents.size());
}

void start(benchmark::State& state) {
    onTheProgramsKey(state, [](TRegistry& registry, const char* value) {
        benchmark::DoNotOptimize(registry.ReadInteger(value));
    });
}

void close(benchmark::State& state) {
    onTheProgramsKey(
        state, [](TRegistry& registry, const char* value) { registry.WriteInteger(value, 1); });
}

} // namespace

BENCHMARK(start)->ArgName("atTheLimit")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(close)->ArgName("atTheLimit")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
