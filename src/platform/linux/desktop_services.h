#pragma once

#include "services.h"

namespace platform {

// The services of a Linux desktop: links open through our own replacement for
// a desktop shell, and messages and dialogs are Qt's.
class DesktopServices : public Services {
public:
    std::string programPath() override;
    void openLink(QWidget* owner, const LinkParts& link) override;
    std::optional<QString> startProgram(const QString& path) override;
    void showMessage(QWidget* owner, const QString& text, const QString& caption) override;
    void showError(QWidget* owner, const QString& message) override;
    void runModal(QDialog& dialog) override;
    std::optional<QString> chooseFile(QWidget* owner, const QString& lastFile) override;
    std::optional<StoredColor> chooseColor(QWidget* owner, StoredColor lastColor) override;
};

} // namespace platform
