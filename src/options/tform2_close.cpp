#include "tform2.h"

#include "ini_file.h"
#include "services.h"
#include "tform1.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The program file that the restart starts: "lx" beside the running
// program, whatever the running program's own name is.
QString restartFile() {
    const QFileInfo program(QString::fromStdString(platform::services().programPath()));
    return program.path() + QStringLiteral("/lx");
}

} // namespace

void TForm2::Button4Click() {
    bool saved = false;
    platform::reportingErrors([&] {
        TIniFile ini(platform::settingsPath());
        ini.writeInteger(keys::X, Form1->pos().x());
        ini.writeInteger(keys::Y, Form1->pos().y());
        // One field is both the bar's width before any column break and the
        // width of its buttons and columns.
        const int width = SpinEdit1->number();
        ini.writeInteger(keys::FBreite, width);
        ini.writeInteger(keys::BBreite, width);
        ini.writeInteger(keys::BpS, SpinEdit2->number());
        ini.writeFlag(keys::Position, LMDCheckBox1->isChecked());
        ini.writeFlag(keys::XPStyle, LMDCheckBox2->isChecked());
        saved = true;
    });
    // The restart comes only after the access above is released, so that
    // the new instance reads every value; after a refused write, none.
    if (!saved)
        return;
    // Ending without a new bar would leave the user with nothing on screen,
    // so a failed start keeps this instance running.
    if (const auto reason = platform::services().startProgram(restartFile())) {
        platform::services().showError(
            QStringLiteral("lx kann nicht gestartet werden: %1").arg(*reason));
        return;
    }
    QCoreApplication::exit(0);
}
