#include "platform/qt_dialog_services.h"

#include "platform/bring_to_front.h"
#include "platform/layer_shell.h"
#include "platform/qt_colors.h"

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

std::function<void(const QString&)> QtDialogServices::linkFailureReport(QWidget* owner) {
    return [window = QPointer<QWidget>(owner)](const QString& failure) {
        std::cerr << "lx: " << failure.toStdString() << std::endl;
        // Through the services in use, so that a test can watch the real
        // launch.
        services().showMessage(window, failure, QStringLiteral("Lanyx"));
    };
}

void QtDialogServices::showMessage(QWidget* owner, const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner);
    runReturningKeyboard(box);
}

void QtDialogServices::showError(QWidget* owner, const QString& message) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Lanyx"), message + u'.', QMessageBox::Ok,
                    owner);
    runReturningKeyboard(box);
}

void QtDialogServices::runModal(QDialog& dialog) {
    runReturningKeyboard(dialog);
}

std::optional<QString> QtDialogServices::chooseFile(QWidget* owner, const QString& lastFile) {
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

std::optional<StoredColor> QtDialogServices::chooseColor(QWidget* owner, StoredColor lastColor) {
    // noColor names no colour at all; the dialog then starts at white.
    const QPalette palette = owner ? owner->palette() : QApplication::palette();
    QColorDialog dialog(toQColor(lastColor, palette).value_or(Qt::white), owner);
    if (runReturningKeyboard(dialog) != QDialog::Accepted)
        return std::nullopt;
    return fromQColor(dialog.selectedColor());
}

} // namespace platform
