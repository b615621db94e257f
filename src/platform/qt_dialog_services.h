#pragma once

#include "platform/services.h"

#include <functional>

namespace platform {

// The messages and dialogs of the services, which are Qt's on every system;
// each system's services add what opens links and starts programs.
class QtDialogServices : public Services {
public:
    void showMessage(QWidget* owner, const QString& text, const QString& caption) override;
    void showError(QWidget* owner, const QString& message) override;
    void runModal(QDialog& dialog) override;
    std::optional<QString> chooseFile(QWidget* owner, const QString& lastFile) override;
    std::optional<StoredColor> chooseColor(QWidget* owner, StoredColor lastColor) override;

protected:
    // Reports a link that could not be opened, on the error stream and in a
    // message over owner, also when the report comes after owner has gone.
    static std::function<void(const QString&)> linkFailureReport(QWidget* owner);
};

} // namespace platform
