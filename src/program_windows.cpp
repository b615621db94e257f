#include "program_windows.h"

ProgramWindows::ProgramWindows() {
    bar_ = std::make_unique<BarWindow>([this] { return options_->rememberPlaceCheck->isChecked(); });
    bar_->load();
    bar_->show();

    options_ = std::make_unique<OptionsWindow>([this] { return bar_->pos(); });
    options_->load();

    QObject::connect(bar_.get(), &BarWindow::optionsRequested, options_.get(), &QWidget::show);
    // An added entry shows at once, in the face colour; its stored colour
    // shows once the bar is next built from the file.
    QObject::connect(options_.get(), &OptionsWindow::entryAdded, bar_.get(),
                     [this](const QString& text, const QString& link) {
                         bar_->addEntry(text, link, buttonFaceColor);
                     });
}
