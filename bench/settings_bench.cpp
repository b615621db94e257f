// The settings file's two heaviest operations on a file of 1,000 entries:
// the reads of the bar's start and the deletion of the first entry.

#include "colors.h"
#include "entry.h"
#include "ini_file.h"
#include "keys.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int Entries = 1000;

// A program folder of its own with a settings file of Entries shortcuts,
// removed again at the end.
class SettingsFolder {
public:
    SettingsFolder() {
        std::string pattern = (fs::temp_directory_path() / "lanyx-bench-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        path_ = dir_ + "/lanyx.Ini";
        bytes_ = "[Buttons]\r\nAnzahl=" + std::to_string(Entries) +
                 "\r\n[Ansicht]\r\nFBreite=150\r\nBBreite=50\r\nBpS=50\r\nPosition=1\r\n"
                 "XPStyle=1\r\n[Position]\r\nx=812\r\ny=140\r\n";
        for (int n = 1; n <= Entries; ++n)
            bytes_ += "[Button_" + std::to_string(n) + "]\r\nText=Werkzeug " + std::to_string(n) +
                      "\r\nLink=C:\\Programme\\Werkzeug " + std::to_string(n) +
                      "\\werkzeug.exe /fenster\r\nColor=" + std::to_string(n * 4099) + "\r\n";
        restore(0);
    }
    ~SettingsFolder() { fs::remove_all(dir_); }

    const std::string& path() const { return path_; }

    // Puts the original file back, as another program wrote it a moment
    // ago; a new version number makes the next read parse it, as a
    // program's first read does.
    void restore(long version) const {
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << "; " << version << "\r\n"
                                                                 << bytes_;
        timespec aMomentAgo{};
        clock_gettime(CLOCK_REALTIME, &aMomentAgo);
        aMomentAgo.tv_sec -= 1;
        const timespec times[2]{aMomentAgo, aMomentAgo};
        utimensat(AT_FDCWD, path_.c_str(), times, 0);
    }

private:
    std::string dir_;
    std::string path_;
    std::string bytes_;
};

void BarStartReads(benchmark::State& state) {
    const SettingsFolder folder;
    long version = 0;
    for (auto _ : state) {
        state.PauseTiming();
        folder.restore(++version);
        state.ResumeTiming();

        int count;
        {
            const TIniFile ini(folder.path());
            count = placedEntryCount(ini.readInteger(keys::Anzahl, 0));
            benchmark::DoNotOptimize(ini.readInteger(keys::FBreite, 150));
            benchmark::DoNotOptimize(ini.readInteger(keys::BBreite, 50));
            benchmark::DoNotOptimize(ini.readFlag(keys::Position, false));
            for (int button = 0; button < 3; ++button)
                benchmark::DoNotOptimize(ini.readFlag(keys::XPStyle, true));
        }
        for (int n = 1; n <= count; ++n) {
            const TIniFile ini(folder.path());
            benchmark::DoNotOptimize(ini.readText(keys::entryText(n), MissingValue));
            benchmark::DoNotOptimize(ini.readText(keys::entryLink(n), MissingValue));
            benchmark::DoNotOptimize(ini.readInteger(keys::entryColor(n), clBtnFace));
        }
        if (count != Entries)
            state.SkipWithError("the file lost its entries");
    }
}
BENCHMARK(BarStartReads)->Unit(benchmark::kMillisecond);

void DeleteFirstEntry(benchmark::State& state) {
    const SettingsFolder folder;
    long version = 0;
    for (auto _ : state) {
        state.PauseTiming();
        folder.restore(++version);
        state.ResumeTiming();

        TIniFile ini(folder.path());
        const std::int32_t count = ini.readInteger(keys::Anzahl, 0);
        for (int n = 1; n < count; ++n) {
            const QString text = ini.readText(keys::entryText(n + 1), MissingValue);
            const QString link = ini.readText(keys::entryLink(n + 1), MissingValue);
            const TColor color = ini.readInteger(keys::entryColor(n + 1), clBtnFace);
            ini.writeText(keys::entryText(n), text);
            ini.writeText(keys::entryLink(n), link);
            ini.writeInteger(keys::entryColor(n), color);
        }
        ini.writeInteger(keys::Anzahl, count - 1);

        state.PauseTiming();
        if (TIniFile(folder.path()).readText(keys::entryText(1), MissingValue) != u"Werkzeug 2"_qs)
            state.SkipWithError("the first entry was not deleted");
        state.ResumeTiming();
    }
}
BENCHMARK(DeleteFirstEntry)->Unit(benchmark::kMillisecond);

} // namespace
