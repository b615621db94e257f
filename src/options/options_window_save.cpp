#include "options/options_window.h"

#include "controls/refusal_report.h"
#include "options/number_spin_box.h"
#include "platform/display.h"

#include <QCheckBox>

void OptionsWindow::saveAndRestart() {
    const ProgramOptions options{
        .columnWidth = columnWidthSpin_->number(),
        .buttonsPerColumn = buttonsPerColumnSpin_->number(),
        .rememberPosition = rememberPositionCheck_->isChecked(),
        .xpLook = xpLookCheck_->isChecked(),
    };
    // A position the platform cannot tell would overwrite the stored one.
    const std::optional<QPoint> position =
        platform::platformKnowsWindowPosition() ? std::optional(barPosition_()) : std::nullopt;
    const OperationResult result = store_.saveOptions(options, position);
    reportRefusal(this, result);
    // The restart comes only after the options are in the file, so that the
    // new instance reads every value; after a refused write, none.
    if (result.done())
        emit restartRequested();
}
