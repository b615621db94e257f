#include "program_windows.h"

#include "instance_claim.h"
#include "services.h"

#include <QCoreApplication>

ProgramWindows::ProgramWindows() : store_(platform::settingsPath) {
    bar_ = std::make_unique<BarWindow>(store_, [this] { return options_->remembersPlace(); });
    bar_->load();
    bar_->show();

    options_ = std::make_unique<OptionsWindow>(store_, [this] { return bar_->pos(); });
    options_->load();

    QObject::connect(bar_.get(), &BarWindow::optionsRequested, options_.get(), &QWidget::show);
    QObject::connect(options_.get(), &OptionsWindow::entryAdded, bar_.get(),
                     &BarWindow::showAddedEntry);
    QObject::connect(bar_.get(), &BarWindow::entriesAdded, options_.get(),
                     &OptionsWindow::refreshList);
    QObject::connect(options_.get(), &OptionsWindow::restartRequested, options_.get(),
                     [this] { restart(); });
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
