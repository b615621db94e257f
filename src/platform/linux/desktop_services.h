#pragma once

#include "platform/qt_dialog_services.h"

namespace platform {

// The services of a Linux desktop: links open through our own replacement for
// a desktop shell.
class DesktopServices : public QtDialogServices {
public:
    std::string programPath() override;
    void openLink(QWidget* owner, const LinkParts& link) override;
    std::optional<QString> startProgram(const QString& path) override;
};

} // namespace platform
