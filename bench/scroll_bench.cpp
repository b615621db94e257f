// Time from a notch of the mouse wheel over a bar taller than the screen to
// the bar painted anew, scrolling up and down in turn, on bars of one
// column.
#include "bar/bar_window.h"
#include "platform/desktop_services.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

// The desktop's services with the program folder, and so the settings
// file, in a folder of the benchmark's own.
struct BenchServices : platform::DesktopServices {
    std::string folder;
    std::string programPath() override { return folder + "/lx"; }
};

void turnWheel(BarWindow& bar, int angle) {
    const QPointF at(5, 5);
    QWheelEvent event(at, bar.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&bar, &event);
}

void notchToPainted(benchmark::State& state) {
    QTemporaryDir dir;
    BenchServices services;
    services.folder = dir.path().toStdString();
    platform::setServices(&services);
    const auto count = state.range(0);
    {
        std::ofstream file(services.folder + "/lanyx.Ini");
        file << "[Buttons]\r\nAnzahl=" << count << "\r\n";
        for (int n = 1; n <= count; ++n)
            file << "[Button_" << n << "]\r\nText=Eintrag " << n
                 << "\r\nLink=/bin/true\r\nColor=" << (n * 2654435761u & 0xFFFFFF) << "\r\n";
    }
    EntryStore store{platform::settingsPath};
    BarWindow bar(store, [] { return false; });
    bar.load();
    bar.show();
    for (int tries = 0; tries < 100 && !bar.windowHandle()->isExposed(); ++tries)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!bar.windowHandle()->isExposed())
        state.SkipWithError("the bar was not shown");
    QCoreApplication::processEvents();

    int angle = 120;
    for (auto _ : state) {
        turnWheel(bar, angle);
        QCoreApplication::processEvents();
        angle = -angle;
    }
}
BENCHMARK(notchToPainted)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
