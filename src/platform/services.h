#pragma once

#include "settings/colors.h"
#include "settings/link_split.h"

#include <QString>

#include <optional>
#include <string>

class QDialog;
class QWidget;

namespace platform {

// Everything the windows need from the system around them. The program uses
// the desktop implementation; tests put a fake in its place.
class Services {
public:
    virtual ~Services() = default;

    // Full path of the running program's file, symbolic links resolved.
    virtual std::string programPath() = 0;

    // Opens a link's file part with its parameter part, as a desktop shell
    // would; reports a target that cannot be found itself.
    virtual void openLink(QWidget* owner, const LinkParts& link) = 0;

    // Starts the program file path as a new, independent process without
    // waiting for it, handing over to it the user's click that asked for
    // it. Returns the reason when it could not be started.
    virtual std::optional<QString> startProgram(const QString& path) = 0;

    // A modal message box: text, caption, one OK button, no icon.
    virtual void showMessage(QWidget* owner, const QString& text, const QString& caption) = 0;

    // The application's error report, over the window owner: the message
    // followed by a full stop, caption "Lanyx", an error icon and an OK button.
    virtual void showError(QWidget* owner, const QString& message) = 0;

    // Runs a dialog modally and returns when the user closes it.
    virtual void runModal(QDialog& dialog) = 0;

    // The file open dialog, offering lastFile; the chosen full path, or
    // nothing when cancelled.
    virtual std::optional<QString> chooseFile(QWidget* owner, const QString& lastFile) = 0;

    // The colour dialog, opening with lastColor; the chosen plain colour, or
    // nothing when cancelled.
    virtual std::optional<StoredColor> chooseColor(QWidget* owner, StoredColor lastColor) = 0;
};

// The services of the desktop the program runs on; each system has its own.
Services& desktopServices();

// The services in use: the desktop's, unless a test has set its own.
Services& services();
void setServices(Services* replacement);

// The settings file of the running program, formed anew at every call.
std::string settingsPath();

// The program file that a restart starts.
QString restartPath();

// Runs a handler's work; an error raised in it goes to the error report over
// the window owner and ends only that work: the program goes on running.
// True when the work finished.
template <typename Work> bool reportingErrors(QWidget* owner, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        services().showError(owner, QString::fromUtf8(error.what()));
        return false;
    }
}

} // namespace platform
