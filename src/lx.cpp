#include "application_start.h"
#include "first_paint.h"
#include "platform/activation.h"
#include "platform/bring_to_front.h"
#include "platform/display.h"
#include "platform/instance_claim.h"
#include "platform/services.h"
#include "program_icon.h"
#include "program_windows.h"
#include "qt_translations.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

int main(int argc, char** argv) {
    // A bar of this settings file runs already and has come to the front.
    if (!platform::claimSettingsFile(platform::settingsPath()))
        return 0;

    platform::takeStartActivation();
    platform::choosePlatform();
    // The program takes no arguments; Qt gets none to interpret either.
    int qtArgc = argc > 0 ? 1 : 0;
    const auto app = openApplication(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Lanyx"));
    // The bar and the options window are tool windows, which Qt does not
    // count as keeping the program alive: closing the last message box would
    // end it. The program ends only through the bar and the restart.
    QApplication::setQuitOnLastWindowClosed(false);
    const auto translations = qtTranslations(QLocale::system());
    if (translations)
        QApplication::installTranslator(translations.get());

    // Every window, dialogs included, shows the menu entry's icon.
    QApplication::setWindowIcon(programIcon());

    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    QApplication::setFont(font);

    ProgramWindows windows;
    platform::activateAsStarted(windows.bar().windowHandle());
    // An old bar that started this one after "&Schließen" stays until then.
    afterFirstPaint(windows.bar(), platform::barPainted);
    platform::answerLaterStarts([&windows](const std::vector<std::string>& startupIds) {
        platform::bringToFront(windows.bar(), startupIds);
    });
    return QApplication::exec();
}
