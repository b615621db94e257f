// Time from a click on a shortcut button to the started program running:
// the button's script writes to a pipe that the benchmark waits on.
#include "bar/bar_window.h"
#include "platform/desktop_services.h"
#include "support/bar_controls.h"

#include <QAbstractButton>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The desktop's services with the program folder, and so the settings
// file, in a folder of the benchmark's own.
struct BenchServices : platform::DesktopServices {
    std::string folder;
    std::string programPath() override { return folder + "/lx"; }
};

void clickToRunning(benchmark::State& state) {
    QTemporaryDir dir;
    BenchServices services;
    services.folder = dir.path().toStdString();
    platform::setServices(&services);

    const std::string script = services.folder + "/started";
    const std::string pipe = services.folder + "/pipe";
    std::ofstream(script) << "#!/bin/sh\necho running > \"$1\"\n";
    QFile::setPermissions(QString::fromStdString(script),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ::mkfifo(pipe.c_str(), 0600);
    std::ofstream(services.folder + "/lanyx.Ini")
        << "[Buttons]\r\nAnzahl=1\r\n[Button_1]\r\nText=Los\r\nLink=" << script << ' ' << pipe
        << "\r\n";

    EntryStore store{platform::settingsPath};
    BarWindow bar(store, [] { return false; });
    bar.load();
    QAbstractButton* button = shortcutButtons(bar).back();

    // Held open for writing too, so that the pipe never reads as ended
    // between one started program and the next.
    const int reader = ::open(pipe.c_str(), O_RDWR | O_CLOEXEC);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        button->click();
        pollfd ready{reader, POLLIN, 0};
        char text[8];
        if (::poll(&ready, 1, 10000) != 1 || ::read(reader, text, sizeof text) <= 0)
            state.SkipWithError("the started program did not report");
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    ::close(reader);
    platform::setServices(nullptr);
}
BENCHMARK(clickToRunning)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace
