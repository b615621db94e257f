// The least a Qt program of the bar's kind costs: one tool window with three
// buttons. Start-up figures of lx are read against this one. Given a size,
// WIDTHxHEIGHT, the window takes it: what a window as large as a long bar
// costs before anything is drawn in it.
//
// usage: floor [WIDTHxHEIGHT]
#include <QApplication>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QWidget>

namespace {

QSize windowSize(int argc, char** argv) {
    const QSize least(150, 68);
    if (argc < 2)
        return least;
    const QStringList parts = QString::fromLocal8Bit(argv[1]).split(QLatin1Char('x'));
    if (parts.size() != 2)
        return least;
    const QSize asked(parts[0].toInt(), parts[1].toInt());
    return asked.isValid() && !asked.isEmpty() ? asked : least;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
    window.setWindowTitle(QStringLiteral("Lanyx"));
    window.setFixedSize(windowSize(argc, argv));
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
