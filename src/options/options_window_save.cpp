#include "options_window.h"

#include "display.h"
#include "ini_file.h"
#include "instance_claim.h"
#include "services.h"

#include <QCoreApplication>

void OptionsWindow::saveAndRestart() {
    const bool saved = platform::reportingErrors(this, [this] {
        IniFile ini(platform::settingsPath());
        // A place the platform cannot tell would overwrite the stored one.
        if (platformKnowsWindowPlace()) {
            const QPoint place = barPlace_();
            ini.writeInteger(keys::left, place.x());
            ini.writeInteger(keys::top, place.y());
        }
        // One field is both the bar's width before any column break and the
        // width of its buttons and columns.
        const int width = columnWidthSpin->number();
        ini.writeInteger(keys::barWidth, width);
        ini.writeInteger(keys::columnWidth, width);
        ini.writeInteger(keys::buttonsPerColumn, buttonsPerColumnSpin->number());
        ini.writeFlag(keys::rememberPlace, rememberPlaceCheck->isChecked());
        ini.writeFlag(keys::xpLook, xpLookCheck->isChecked());
        ini.commit();
    });
    // The restart comes only after the access above is committed, so that
    // the new instance reads every value; after a refused write or commit,
    // none.
    if (!saved)
        return;
    // Ending without a new bar would leave the user with nothing on screen,
    // so a failed start keeps this instance running, and its claim on the
    // settings file with it.
    if (const auto reason = platform::startSuccessor(platform::restartPath())) {
        platform::services().showError(
            this, QStringLiteral("lx kann nicht gestartet werden: %1").arg(*reason));
        return;
    }
    QCoreApplication::exit(0);
}
