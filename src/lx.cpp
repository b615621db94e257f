#include "display.h"
#include "tform1.h"
#include "tform2.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

int main(int argc, char** argv) {
    preferX11Platform();
    // The program takes no arguments; Qt gets none to interpret either.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Lanyx"));

    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    QApplication::setFont(font);

    Form1 = new TForm1;
    Form1->FormCreate();
    Form1->show();

    Form2 = new TForm2;
    Form2->FormCreate();

    const int result = QApplication::exec();
    delete Form2;
    delete Form1;
    return result;
}
