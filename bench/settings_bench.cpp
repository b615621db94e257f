// The settings file's accesses of the heaviest operations, on files of 1,000
// and 10,000 entries: the reads of the bar's start, and the one access each
// of deleting the first entry, moving an entry and adding one.

#include "settings/colors.h"
#include "settings/entry.h"
#include "settings/ini_file.h"
#include "settings/keys.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

using namespace Qt::StringLiterals;

namespace fs = std::filesystem;

namespace {

// A program folder of its own with a settings file of `entries` shortcuts,
// removed again at the end.
class SettingsFolder {
public:
    // Builds the whole file content once and keeps it, so that each restore only has to write it
    // out again. Entries are numbered from 1 and carry their number in Text and Link; the checks
    // of the delete and move benchmarks recognise an entry by that text.
    explicit SettingsFolder(int entries) {
        // A string of its own rather than a literal, because mkdtemp replaces the six X in place.
        std::string pattern = (fs::temp_directory_path() / "lanyx-bench-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        path_ = dir_ + "/lanyx.Ini";
        bytes_ = "[Buttons]\r\nAnzahl=" + std::to_string(entries) +
                 "\r\n[Ansicht]\r\nFBreite=150\r\nBBreite=50\r\nBpS=50\r\nPosition=1\r\n"
                 "XPStyle=1\r\n[Position]\r\nx=812\r\ny=140\r\n";
        for (int n = 1; n <= entries; ++n)
            bytes_ += "[Button_" + std::to_string(n) + "]\r\nText=Werkzeug " + std::to_string(n) +
                      "\r\nLink=C:\\Programme\\Werkzeug " + std::to_string(n) +
                      "\\werkzeug.exe /fenster\r\nColor=" + std::to_string(n * 4099) + "\r\n";
        // Version 0 is used up here; onFreshFile counts from 1, so its first restore already
        // differs from this file.
        restore(0);
    }
    ~SettingsFolder() { fs::remove_all(dir_); }

    const std::string& path() const { return path_; }

    // Puts the original file back, as another program wrote it a moment
    // ago; a new version number makes the next read parse it, as a
    // program's first read does.
    void restore(long version) const {
        // The stream is a temporary, closed at the end of this statement. It has to be closed
        // before the times are set, since a later flush would move the modification time to the
        // present again.
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << "; " << version << "\r\n"
                                                                 << bytes_;
        timespec aMomentAgo{};
        clock_gettime(CLOCK_REALTIME, &aMomentAgo);
        aMomentAgo.tv_sec -= 1;
        // The first is the access time, the second the modification time.
        const timespec times[2]{aMomentAgo, aMomentAgo};
        utimensat(AT_FDCWD, path_.c_str(), times, 0);
        // On the disk, as a file written long ago is, so that the operation's
        // own flush does not wait for these bytes.
        const int fd = open(path_.c_str(), O_RDONLY);
        // A read-only descriptor is enough: fsync flushes the file's data, whichever descriptor
        // wrote it.
        fsync(fd);
        close(fd);
    }

private:
    std::string dir_;
    std::string path_;
    // The content without the version line, which restore puts in front as an INI comment.
    std::string bytes_;
};

// Runs one operation on a freshly restored file per iteration; check tells
// whether the file holds what the operation wrote.
template <typename Operation, typename Check>
void onFreshFile(benchmark::State& state, Operation operation, Check check) {
    // Lives across all iterations; only its file is rewritten for each of them.
    const SettingsFolder folder(static_cast<int>(state.range(0)));
    long version = 0;
    for (auto _ : state) {
        state.PauseTiming();
        folder.restore(++version);
        state.ResumeTiming();

        // The operation gets the path and not an open IniFile, so opening and parsing the file are
        // part of the measured time.
        operation(folder.path(), static_cast<int>(state.range(0)));

        state.PauseTiming();
        // Reads through an IniFile of its own, not the object the operation worked on, and outside
        // the measured time.
        if (!check(IniFile(folder.path())))
            state.SkipWithError("the operation did not reach the file");
        // The timer must run again before the next iteration, which begins by pausing it.
        state.ResumeTiming();
    }
}

// Opens the file once for the general values and once more per entry: 1,001 IniFile objects if all
// of 1,000 entries are shown.
void BarStartReads(benchmark::State& state) {
    onFreshFile(
        state,
        [](const std::string& path, int) {
            int count;
            {
                const IniFile ini(path);
                count = settings::shownEntryCount(ini.readInteger(settings::keys::entryCount, 0));
                // The values are not used here; DoNotOptimize keeps the compiler from dropping the
                // reads.
                benchmark::DoNotOptimize(ini.readInteger(settings::keys::barWidth, 150));
                benchmark::DoNotOptimize(ini.readInteger(settings::keys::columnWidth, 50));
                benchmark::DoNotOptimize(ini.readFlag(settings::keys::rememberPosition, false));
                // The same flag is looked up three times on purpose of the count: repeated reads
                // belong to the measured work.
                for (int button = 0; button < 3; ++button)
                    benchmark::DoNotOptimize(ini.readFlag(settings::keys::xpLook, true));
            }
            for (int n = 1; n <= count; ++n) {
                const IniFile ini(path);
                benchmark::DoNotOptimize(ini.readText(settings::keys::entryText(n), MissingValue));
                benchmark::DoNotOptimize(ini.readText(settings::keys::entryLink(n), MissingValue));
                benchmark::DoNotOptimize(
                    ini.readInteger(settings::keys::entryColor(n), buttonFaceColor));
            }
        },
        [&](const IniFile& ini) {
            // Nothing was written, so this only confirms that the file holds the expected number
            // of entries.
            return ini.readInteger(settings::keys::entryCount, 0) == state.range(0);
        });
}
BENCHMARK(BarStartReads)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Moves every later entry one place up and lowers the count, all in one IniFile with one commit.
// With 1,000 entries that is 999 copies; section Button_1000 stays in the file, but Anzahl=999 no
// longer covers it.
void DeleteFirstEntry(benchmark::State& state) {
    onFreshFile(
        state,
        [](const std::string& path, int) {
            IniFile ini(path);
            const std::int32_t count = ini.readInteger(settings::keys::entryCount, 0);
            // Must run upwards: entry n + 1 is read before the next pass overwrites it. Run
            // downwards, the last entry would be copied into all the others.
            for (int n = 1; n < count; ++n) {
                const QString text = ini.readText(settings::keys::entryText(n + 1), MissingValue);
                const QString link = ini.readText(settings::keys::entryLink(n + 1), MissingValue);
                const StoredColor color =
                    ini.readInteger(settings::keys::entryColor(n + 1), buttonFaceColor);
                ini.writeText(settings::keys::entryText(n), text);
                ini.writeText(settings::keys::entryLink(n), link);
                ini.writeInteger(settings::keys::entryColor(n), color);
            }
            ini.writeInteger(settings::keys::entryCount, count - 1);
            ini.commit();
        },
        [](const IniFile& ini) {
            // The former second entry must now be the first.
            return ini.readText(settings::keys::entryText(1), MissingValue) == u"Werkzeug 2"_s;
        });
}
BENCHMARK(DeleteFirstEntry)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Moves the middle entry one place down.
void MoveEntry(benchmark::State& state) {
    // With 1,000 entries k is 500, so entries 500 and 501 change places.
    const int k = static_cast<int>(state.range(0)) / 2;
    onFreshFile(
        state,
        [k](const std::string& path, int) {
            IniFile ini(path);
            // The last entry has none below it to change places with.
            if (ini.readInteger(settings::keys::entryCount, 0) == k)
                return;
            QString text[2];
            QString link[2];
            StoredColor color[2];
            // Both entries are read before either is written; otherwise entry k would be
            // overwritten while its old values are still needed for k + 1.
            for (int i = 0; i < 2; ++i) {
                text[i] = ini.readText(settings::keys::entryText(k + i), MissingValue);
                link[i] = ini.readText(settings::keys::entryLink(k + i), MissingValue);
                color[i] = ini.readInteger(settings::keys::entryColor(k + i), buttonFaceColor);
            }
            for (int i = 0; i < 2; ++i) {
                // 1 - i picks the other entry: k receives what k + 1 held, and the reverse.
                ini.writeText(settings::keys::entryText(k + i), text[1 - i]);
                ini.writeText(settings::keys::entryLink(k + i), link[1 - i]);
                ini.writeInteger(settings::keys::entryColor(k + i), color[1 - i]);
            }
            ini.commit();
        },
        [k](const IniFile& ini) {
            // With k = 500 the text there must now be "Werkzeug 501".
            return ini.readText(settings::keys::entryText(k), MissingValue) ==
                   u"Werkzeug "_s + QString::number(k + 1);
        });
}
BENCHMARK(MoveEntry)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void AddEntry(benchmark::State& state) {
    // The first free number: 1,001 after 1,000 entries.
    const int n = static_cast<int>(state.range(0)) + 1;
    onFreshFile(
        state,
        [n](const std::string& path, int) {
            IniFile ini(path);
            ini.writeText(settings::keys::entryText(n), u"Neu"_s);
            ini.writeText(settings::keys::entryLink(n), u"C:\\Programme\\Neu\\neu.exe"_s);
            // The count must be raised along with the new section, and it is also what the check
            // looks at.
            ini.writeInteger(settings::keys::entryCount, n);
            ini.writeInteger(settings::keys::entryColor(n), buttonFaceColor);
            ini.commit();
        },
        [n](const IniFile& ini) { return ini.readInteger(settings::keys::entryCount, 0) == n; });
}
BENCHMARK(AddEntry)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
