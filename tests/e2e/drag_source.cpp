// Offers its arguments for dragging as a file manager or a browser does:
// paths as files, anything else as an address. A press on its window starts
// the drag; the action the target took is printed when it ends.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <iostream>

namespace {

const char* actionName(Qt::DropAction action) {
    switch (action) {
    case Qt::CopyAction:
        return "copy";
    case Qt::MoveAction:
        return "move";
    case Qt::LinkAction:
        return "link";
    default:
        return "none";
    }
}

class DragSource : public QWidget {
public:
    explicit DragSource(QList<QUrl> urls) : urls_(std::move(urls)) {
        setWindowTitle(QStringLiteral("Ziehquelle"));
        setFixedSize(200, 100);
    }

protected:
    void mousePressEvent(QMouseEvent*) override {
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setUrls(urls_);
        drag->setMimeData(data);
        const Qt::DropAction taken =
            drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
        std::cout << "dropped: " << actionName(taken) << std::endl;
    }

private:
    QList<QUrl> urls_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QList<QUrl> urls;
    for (const QString& argument : app.arguments().mid(1))
        urls << (argument.startsWith(u'/') ? QUrl::fromLocalFile(argument) : QUrl(argument));
    DragSource source(urls);
    source.move(20, 400);
    source.show();
    return app.exec();
}
