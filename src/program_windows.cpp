#include "program_windows.h"

ProgramWindows::ProgramWindows() {
    bar_ = std::make_unique<TForm1>([this] { return options_->LMDCheckBox1->isChecked(); });
    bar_->FormCreate();
    bar_->show();

    options_ = std::make_unique<TForm2>([this] { return bar_->pos(); });
    options_->FormCreate();

    QObject::connect(bar_.get(), &TForm1::optionsRequested, options_.get(), &QWidget::show);
    // An added entry shows at once, in the face colour; its stored colour
    // shows once the bar is next built from the file.
    QObject::connect(options_.get(), &TForm2::entryAdded, bar_.get(),
                     [this](const QString& text, const QString& link) {
                         bar_->AddBarEntry(text, link, clBtnFace);
                     });
}
