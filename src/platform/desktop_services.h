#pragma once

#include "platform/qt_dialog_services.h"

namespace platform {

// The services of the desktop the program runs on: Qt's messages and
// dialogs, and links and programs started as the system does it.
class DesktopServices : public QtDialogServices {
public:
    std::string programPath() override;
    void openLink(QWidget* owner, const LinkParts& link) override;
    std::optional<QString> startProgram(const QString& path) override;
};

} // namespace platform
