#pragma once

#include "tform1.h"
#include "tform2.h"

#include <QCoreApplication>
#include <QTimer>

#include <functional>

// The bar and the options window, made as the program makes them, from the
// settings file that the test has written.
struct ProgramWindows {
    ProgramWindows() {
        Form1 = new TForm1;
        Form1->FormCreate();
        Form1->show();
        Form2 = new TForm2;
        Form2->FormCreate();
    }
    ~ProgramWindows() {
        delete Form2;
        delete Form1;
        Form2 = nullptr;
        Form1 = nullptr;
    }
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;
};

// Whether work asks the application to end: it runs inside the event loop,
// and a request for one more turn of the loop ends it otherwise.
inline bool endsApplication(const std::function<void()>& work) {
    QTimer::singleShot(0, [&work] {
        work();
        QTimer::singleShot(0, [] { QCoreApplication::exit(1); });
    });
    return QCoreApplication::exec() == 0;
}
