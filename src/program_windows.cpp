#include "program_windows.h"

#include "bar/current_screens.h"
#include "bar/window_beside.h"
#include "platform/bring_to_front.h"
#include "platform/display.h"
#include "platform/instance_claim.h"
#include "platform/layer_shell.h"
#include "platform/services.h"
#include "platform/taskbar_states.h"

#include <QCoreApplication>

ProgramWindows::ProgramWindows() : store_(platform::settingsPath) {
    bar_ = std::make_unique<BarWindow>(store_, [this] { return remembersPosition(); });
    // The compositor places the bar only where the bar stands on the layer
    // shell, in a window with a title bar of the bar's own.
    if (platform::onLayerShell())
        layerFrame_ = std::make_unique<LayerSurfaceFrame>(*bar_);
    platform::keepOffTaskbar(*bar_->window());
    bar_->load();
    bar_->show();
    bar_->window()->show();

    QObject::connect(bar_.get(), &BarWindow::optionsRequested, bar_.get(),
                     [this] { showOptions(); });
    QObject::connect(bar_.get(), &BarWindow::entriesAdded, bar_.get(), [this] {
        if (options_)
            options_->refreshList();
    });
}

// The options window, with a list as long as the bar, is made when it is
// first asked for: made at start it would hold back the bar's first paint.
OptionsWindow& ProgramWindows::options() {
    if (!options_) {
        options_ = std::make_unique<OptionsWindow>(
            store_, [this] { return bar_->outerGeometry().topLeft(); });
        platform::keepOffTaskbar(*options_);
        options_->load();
        QObject::connect(options_.get(), &OptionsWindow::entryAdded, bar_.get(),
                         &BarWindow::showAddedEntry);
        QObject::connect(options_.get(), &OptionsWindow::restartRequested, options_.get(),
                         [this] { restart(); });
    }
    return *options_;
}

// The choice as it stands in the options window, saved or not; the stored
// one while the window has not been made.
bool ProgramWindows::remembersPosition() const {
    return options_ ? options_->remembersPosition() : store_.programOptions().rememberPosition;
}

// Left to the window manager, the options window may open over the bar and
// keep "Beenden" out of reach, so it first opens beside the bar. Its frame
// is not known before it is shown; the bar's, of the same kind, stands in.
// Most managers give a tool window no keyboard on their own, so it is asked
// for, also when the window is open already.
void ProgramWindows::showOptions() {
    OptionsWindow& window = options();
    if (!optionsShownBefore_ && platform::platformKnowsWindowPosition()) {
        const QRect bar = bar_->outerGeometry();
        const QSize frame = bar.size() - bar_->size();
        const QSize outer = window.size() + frame;
        const ScreenPoint position =
            positionBeside({bar.x(), bar.y(), bar.width(), bar.height()},
                           {outer.width(), outer.height()}, currentScreens());
        window.move(position.x, position.y);
    }
    optionsShownBefore_ = true;
    platform::bringForward(window);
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
