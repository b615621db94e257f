// The least a Qt program of the bar's kind costs: one tool window with three
// buttons. Start-up figures of lx are read against this one.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
    window.setWindowTitle(QStringLiteral("Lanyx"));
    window.setFixedSize(150, 68);
    int top = 2;
    for (const char* caption : {"Optionen", "Über...", "Beenden"}) {
        auto* button = new QPushButton(QString::fromUtf8(caption), &window);
        button->setGeometry(0, top, 150, 20);
        top += 22;
    }
    window.move(200, 200);
    window.show();
    return QApplication::exec();
}
