#include "application_start.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage> heldMessages;
QtMessageHandler passOn = nullptr;

// Qt gives up with this fatal message when no platform plugin, the display
// connection included, could be set up.
bool isNoDisplay(const QString& text) {
    return text.contains(QLatin1String("platform plugin"));
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && isNoDisplay(text)) {
        std::fputs("Lanyx: Keine grafische Sitzung gefunden: weder eine X-Anzeige (DISPLAY) "
                   "noch eine Wayland-Anzeige (WAYLAND_DISPLAY) ist erreichbar.\n",
                   stderr);
        // Qt is halfway through its set-up: nothing of it may run any more.
        std::_Exit(1);
    }
    if (type == QtFatalMsg) {
        passOn(type, context, text);
        return;
    }
    heldMessages.push_back({type, context.category, text});
}

} // namespace

std::unique_ptr<QApplication> openApplication(int& argc, char** argv) {
    passOn = qInstallMessageHandler(holdMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(passOn);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        passOn(message.type, context, message.text);
    }
    heldMessages.clear();
    return app;
}
