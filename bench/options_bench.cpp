// The options window's delete, move and add as the user meets them: from
// the click to the reloaded list, on files of 1,000 and 10,000 entries.
#include "platform/desktop_services.h"
#include "program_windows.h"
#include "support/options_controls.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace {

// The desktop's services with the program folder, and so the settings
// file, in a folder of the benchmark's own; a message would stop the
// benchmark, so it is counted instead.
struct BenchServices : platform::DesktopServices {
    std::string folder;
    int reports = 0;
    std::string programPath() override { return folder + "/lx"; }
    void showMessage(QWidget*, const QString&, const QString&) override { ++reports; }
    void showError(QWidget*, const QString&) override { ++reports; }
};

std::string settingsOf(int entries) {
    std::string bytes = "[Buttons]\r\nAnzahl=" + std::to_string(entries) +
                        "\r\n[Ansicht]\r\nFBreite=150\r\nBBreite=50\r\nBpS=50\r\nPosition=1\r\n"
                        "XPStyle=1\r\n[Position]\r\nx=812\r\ny=140\r\n";
    for (int n = 1; n <= entries; ++n)
        bytes += "[Button_" + std::to_string(n) + "]\r\nText=Werkzeug " + std::to_string(n) +
                 "\r\nLink=C:\\Programme\\Werkzeug " + std::to_string(n) +
                 "\\werkzeug.exe /fenster\r\nColor=" + std::to_string(n * 4099) + "\r\n";
    return bytes;
}

// Writes the settings file and puts it on the disk, as a file written long
// ago is, so that an operation's own flush does not wait for these bytes.
void writeSettled(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    const int fd = open(path.c_str(), O_RDONLY);
    fsync(fd);
    close(fd);
}

// The bar and the options window on a file of state.range(0) entries; each
// iteration puts the file back, reloads the list, selects row and clicks.
void clickOnFreshFile(benchmark::State& state, LookButton* OptionsControls::*button, int row) {
    QTemporaryDir dir;
    BenchServices services;
    services.folder = dir.path().toStdString();
    platform::setServices(&services);
    const std::string path = services.folder + "/lanyx.Ini";
    const std::string bytes = settingsOf(static_cast<int>(state.range(0)));
    writeSettled(path, bytes);

    {
        ProgramWindows windows;
        OptionsWindow& options = windows.options();
        for (auto _ : state) {
            state.PauseTiming();
            writeSettled(path, bytes);
            options.refreshList();
            if (row >= 0)
                controls(options).entryList->setCurrentRow(row);
            controls(options).captionEdit->setText(QStringLiteral("Neu"));
            LookButton* const clicked = controls(options).*button;
            state.ResumeTiming();

            clicked->click();
        }
    }
    if (services.reports != 0)
        state.SkipWithError("the operation was refused");
    platform::setServices(nullptr);
}

void DeleteFirstEntry(benchmark::State& state) {
    clickOnFreshFile(state, &OptionsControls::deleteButton, 0);
}
BENCHMARK(DeleteFirstEntry)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void MoveEntryDown(benchmark::State& state) {
    clickOnFreshFile(state, &OptionsControls::moveDownButton, static_cast<int>(state.range(0)) / 2);
}
BENCHMARK(MoveEntryDown)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The list takes 10,000 entries at most, so the larger file has one less.
void AddEntry(benchmark::State& state) {
    clickOnFreshFile(state, &OptionsControls::addEntryButton, -1);
}
BENCHMARK(AddEntry)->Arg(1000)->Arg(9999)->Unit(benchmark::kMillisecond);

} // namespace
