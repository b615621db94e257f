#include "program_windows.h"

#include "current_screens.h"
#include "display.h"
#include "instance_claim.h"
#include "services.h"
#include "taskbar_states.h"
#include "window_beside.h"

#include <QCoreApplication>

ProgramWindows::ProgramWindows() : store_(platform::settingsPath) {
    bar_ = std::make_unique<BarWindow>(store_, [this] { return options_->remembersPlace(); });
    platform::keepOffTaskbar(*bar_);
    bar_->load();
    bar_->show();

    options_ = std::make_unique<OptionsWindow>(store_, [this] { return bar_->pos(); });
    platform::keepOffTaskbar(*options_);
    options_->load();

    QObject::connect(bar_.get(), &BarWindow::optionsRequested, options_.get(),
                     [this] { showOptions(); });
    QObject::connect(options_.get(), &OptionsWindow::entryAdded, bar_.get(),
                     &BarWindow::showAddedEntry);
    QObject::connect(bar_.get(), &BarWindow::entriesAdded, options_.get(),
                     &OptionsWindow::refreshList);
    QObject::connect(options_.get(), &OptionsWindow::restartRequested, options_.get(),
                     [this] { restart(); });
}

// Left to the window manager, the options window may open over the bar and
// keep "Beenden" out of reach, so it first opens beside the bar. Its frame
// is not known before it is shown; the bar's, of the same kind, stands in.
void ProgramWindows::showOptions() {
    if (!optionsShownBefore_ && platformKnowsWindowPlace()) {
        const QRect bar = bar_->frameGeometry();
        const QSize frame = bar.size() - bar_->size();
        const QSize outer = options_->size() + frame;
        const ScreenPoint place = placeBeside({bar.x(), bar.y(), bar.width(), bar.height()},
                                              {outer.width(), outer.height()}, currentScreens());
        options_->move(place.x, place.y);
    }
    optionsShownBefore_ = true;
    options_->show();
}

// Ending without a new bar would leave the user with nothing on screen, so a
// failed start keeps this instance running, and its claim on the settings
// file with it.
void ProgramWindows::restart() {
    if (const auto reason = platform::startSuccessor(platform::restartPath())) {
        platform::services().showError(
            options_.get(), QStringLiteral("lx kann nicht gestartet werden: %1").arg(*reason));
        return;
    }
    QCoreApplication::exit(0);
}
