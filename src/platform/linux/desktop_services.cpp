#include "desktop_services.h"

#include "activation.h"
#include "bring_to_front.h"
#include "launch.h"
#include "layer_shell.h"
#include "program_files.h"
#include "qt_colors.h"
#include "start_detached.h"
#include "start_watched.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

#include <iostream>

namespace platform {

namespace {

// Runs dialog modally, above the bar also where the bar stands on the
// layer shell. Once it closes, some window managers (Openbox) give the
// keyboard to whatever window lies below, another program's too; it goes
// back to the window that opened the dialog.
int runReturningKeyboard(QDialog& dialog) {
    int result = QDialog::Rejected;
    runAboveLayerSurfaces([&dialog, &result] { result = dialog.exec(); });
    QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    if (owner && owner->isVisible())
        bringForward(*owner);
    return result;
}

} // namespace

std::string DesktopServices::programPath() {
    return runningProgramPath();
}

void DesktopServices::openLink(QWidget* owner, const LinkParts& link) {
    // The opener may fail after the owner has gone.
    const QPointer<QWidget> window(owner);
    launch::openLink(link, launch::systemSurroundings(),
                     {launch::startDetached, launch::startWatched, launch::startDesktopEntry},
                     [window](const QString& failure) {
                         std::cerr << "lx: " << failure.toStdString() << std::endl;
                         // Through the services in use, so that a test can
                         // watch the real launch.
                         services().showMessage(window, failure, QStringLiteral("Lanyx"));
                     });
}

std::optional<QString> DesktopServices::startProgram(const QString& path) {
    if (const auto failure =
            launch::startDetachedWith(environmentHandingOverClick(), path.toStdString(), {}))
        return QString::fromStdString(*failure);
    return std::nullopt;
}

void DesktopServices::showMessage(QWidget* owner, const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner);
    runReturningKeyboard(box);
}

void DesktopServices::showError(QWidget* owner, const QString& message) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Lanyx"), message + u'.', QMessageBox::Ok,
                    owner);
    runReturningKeyboard(box);
}

void DesktopServices::runModal(QDialog& dialog) {
    runReturningKeyboard(dialog);
}

std::optional<QString> DesktopServices::chooseFile(QWidget* owner, const QString& lastFile) {
    QFileDialog dialog(owner);
    // Any name may be typed, also one of a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!lastFile.isEmpty())
        dialog.selectFile(lastFile);
    if (runReturningKeyboard(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<StoredColor> DesktopServices::chooseColor(QWidget* owner, StoredColor lastColor) {
    // noColor names no colour at all; the dialog then starts at white.
    const QPalette palette = owner ? owner->palette() : QApplication::palette();
    QColorDialog dialog(toQColor(lastColor, palette).value_or(Qt::white), owner);
    if (runReturningKeyboard(dialog) != QDialog::Accepted)
        return std::nullopt;
    return fromQColor(dialog.selectedColor());
}

Services& desktopServices() {
    static DesktopServices desktop;
    return desktop;
}

} // namespace platform
