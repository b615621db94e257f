#include "bar/bar_window.h"

#include "bar/about_box.h"
#include "bar/current_screens.h"
#include "bar/entry_view.h"
#include "bar/int32_range.h"
#include "bar/screen_fit.h"
#include "controls/link_drop.h"
#include "controls/refusal_report.h"
#include "controls/tool_window.h"
#include "controls/window_role.h"
#include "platform/display.h"
#include "platform/dropped_entries.h"
#include "platform/layer_shell.h"
#include "platform/qt_colors.h"
#include "platform/services.h"
#include "settings/link_split.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMimeData>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

// Milliseconds after the first fit in the frame until the second look.
constexpr int frameSettlingTime = 500;

} // namespace

BarWindow::BarWindow(EntryStore& store, std::function<bool()> positionRemembered)
    : store_(store), positionRemembered_(std::move(positionRemembered)) {
    // Before anything about the window can reach a screen reader, which
    // would fix its description.
    describePlainWindowsAsWindows();
    setObjectName(QStringLiteral("barWindow"));
    setWindowFlags(toolWindowFlags);
    setWindowTitle(QStringLiteral("Lanyx"));
    // The bar is rarely the active window, yet a resting mouse should still
    // show a shortcut's link.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // The buttons take no drops, so a drop on any of them reaches the bar.
    setAcceptDrops(true);
    setFixedSize(111, BarClientArea{}.height);
    entryView_ = new EntryView(this);

    const auto fixedButton = [this](const char* name, const QString& caption, int top,
                                    void (BarWindow::*handler)()) {
        auto* button = new LookButton(caption, ButtonLook::Classic, this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(0, top, 50, 20);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    const BarClientArea empty;
    optionsButton_ = fixedButton("optionsButton", QStringLiteral("Optionen"), empty.optionsTop,
                                 &BarWindow::optionsRequested);
    aboutButton_ = fixedButton("aboutButton", QStringLiteral("Über..."), empty.aboutTop,
                               &BarWindow::showAbout);
    quitButton_ = fixedButton("quitButton", QStringLiteral("Beenden"), empty.quitTop,
                              &BarWindow::savePositionAndQuit);
    entryControls_ = std::make_unique<BarEntryControls>(
        entryView_->area(), *quitButton_, [this](const QString& link) { openLink(link); });
}

void BarWindow::load() {
    layout_ = BarState{};
    const BarSettings settings = store_.barSettings();
    const std::vector<Screen> screens = currentScreens();
    setFixedWidth(widthOnEveryScreen(settings.barWidth, screens));
    layout_.columnWidth = widthOnEveryScreen(settings.columnWidth, screens);
    askedPosition_ = settings.position;
    for (LookButton* button : {optionsButton_, aboutButton_, quitButton_}) {
        button->setLook(settings.xpLook ? ButtonLook::Xp : ButtonLook::Classic);
        button->resize(width(), button->height());
    }
    clientArea_ = {optionsButton_->y(), aboutButton_->y(), quitButton_->y(), width(), height()};
    for (const StoredEntry& entry : settings.entries)
        placeEntry(entry);
    // Every new control has asked to be polished. Answered while the bar is
    // hidden, no control asks the bar to lay itself out again; once it is
    // shown, each such request would cost a look through all the requests
    // still waiting, which grows with the square of the entries.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
    fitOnScreen(askedPosition_);
    entryView_->showFoot();
}

// A position stored while another monitor was attached, or at another scale,
// and a bar taller than the screen would keep the fixed buttons out of
// reach, with no way back but a text editor; a window taller than the
// display's 32,767 pixels would not even stand where it is put. So the bar
// is never larger than its screen, and its entries scroll where they need
// more room. Only the window moves; the stored position stays until it is
// saved again.
void BarWindow::fitOnScreen(QPoint position) {
    const QMargins margins = outerMargins();
    const int frameWidth = margins.left() + margins.right();
    const int frameHeight = margins.top() + margins.bottom();
    const ScreenRect fitted = reachableWindow(
        {position.x(), position.y(), heldToInt32(std::int64_t{clientArea_.width} + frameWidth),
         heldToInt32(std::int64_t{clientArea_.height} + frameHeight)},
        currentScreens(), {EntryStore::defaultPosition().x(), EntryStore::defaultPosition().y()});
    const QSize client(std::max(fitted.width - frameWidth, 1),
                       std::max(fitted.height - frameHeight, 1));
    // The rows of the layout that the screen has no room for; the fixed
    // buttons rise by as much to stay at the window's foot.
    const int hidden = clientArea_.height - client.height();
    setFixedSize(client);
    entryView_->setSizes({client.width(), std::max(clientArea_.optionsTop - hidden, 0)},
                         {clientArea_.width, clientArea_.optionsTop});
    optionsButton_->setGeometry(0, clientArea_.optionsTop - hidden, client.width(),
                                optionsButton_->height());
    aboutButton_->setGeometry(0, clientArea_.aboutTop - hidden, client.width(),
                              aboutButton_->height());
    quitButton_->setGeometry(0, clientArea_.quitTop - hidden, client.width(),
                             quitButton_->height());
    askedPosition_ = {fitted.left, fitted.top};
    platform::moveWindow(*window(), askedPosition_);
}

// The room around the client area: the window manager's frame, or, on the
// layer shell, the title bar of the frame that the bar stands in.
QMargins BarWindow::outerMargins() const {
    if (window() != this) {
        if (QLayout* layout = window()->layout())
            layout->activate();
        const QPoint offset = mapTo(window(), QPoint(0, 0));
        return {offset.x(), offset.y(), 0, 0};
    }
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

void BarWindow::fitAfterAdding(const QWidget* lastAdded) {
    fitOnScreen(outerGeometry().topLeft());
    // With the room below it, so that an entry in the lowest row shows as
    // it would at start.
    if (lastAdded)
        entryView_->ensureVisible(
            lastAdded->geometry().marginsAdded(QMargins(0, 0, 0, barFixedButtonsGap)));
}

QRect BarWindow::outerGeometry() const {
    return platform::outerGeometry(*window());
}

void BarWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    fitInFrame();
}

// The frame may also become known without a move; it is known by the time
// the window manager shows the bar.
void BarWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!fittedInFrame_ && windowHandle())
        windowHandle()->installEventFilter(this);
}

bool BarWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        fitInFrame();
        if (fittedInFrame_)
            watched->removeEventFilter(this);
    }
    return QWidget::eventFilter(watched, event);
}

// A window manager's frame is known only once it has framed the shown bar;
// its title bar would push the fixed buttons of a bar that just fits below
// the screen's edge, so the bar is fitted again, once. It is the position the
// bar asked for that is fitted: until the manager has placed the frame, the
// bar may be told of a passing one, such as the frame's corner at 0,0, and
// fitting that would move the bar there.
void BarWindow::fitInFrame() {
    if (fittedInFrame_ || outerGeometry().size() == size())
        return;
    fittedInFrame_ = true;
    fitOnScreen(askedPosition_);
    entryView_->showFoot();
    // On a busy machine the manager may still be settling the frame when the
    // first fit is made, and the fixed buttons ended below the screen's edge
    // all the same; a second look, once it has settled, puts them back.
    QTimer::singleShot(frameSettlingTime, this, [this] { fitOnScreen(askedPosition_); });
}

void BarWindow::wheelEvent(QWheelEvent* event) {
    // A notch of the wheel (120) scrolls as many rows as the desktop scrolls
    // lines; a bar that scrolls only sideways takes the wheel sideways.
    const int notchPixels = QApplication::wheelScrollLines() * barRowPitch;
    int right = -event->angleDelta().x() * notchPixels / 120;
    int down = -event->angleDelta().y() * notchPixels / 120;
    if (!entryView_->scrollsVertically()) {
        right += down;
        down = 0;
    }
    entryView_->scrollBy(right, down);
    event->accept();
}

void BarWindow::showAbout() {
    AboutBox box(this);
    platform::services().runModal(box);
}

void BarWindow::savePositionAndQuit() {
    // What counts is the choice as it stands now, saved or not. A position the
    // platform cannot tell would overwrite the stored one.
    if (positionRemembered_() && platform::platformKnowsWindowPosition()) {
        const OperationResult result = store_.savePosition(outerGeometry().topLeft());
        // The user asked to quit, and nothing but the position is lost: staying
        // would leave no way to end the program with its own button.
        if (!result.done())
            platform::services().showError(this, result.writeError);
    }
    close();
}

void BarWindow::showAddedEntry(const QString& caption, const QString& link) {
    fitAfterAdding(placeEntry({caption, link, buttonFaceColor}));
}

QWidget* BarWindow::placeEntry(const StoredEntry& entry) {
    const BarPlacement placed = placeBarEntry(*entry.kind, layout_, clientArea_);
    QWidget* control = placed.rect ? entryControls_->make(entry) : nullptr;

    if (control) {
        const BarRect& r = *placed.rect;
        control->setGeometry(r.left, r.top, r.width, r.height);
        // A hidden bar shows its controls with itself.
        if (isVisible())
            control->show();
    }

    layout_ = placed.state;
    ++layout_.nextEntry;
    clientArea_ = placed.clientArea;
    return control;
}

void BarWindow::openLink(const QString& link) {
    platform::services().openLink(this, settings::splitLink(link));
}

// Whether the dragged items can become entries shows in the pointer.
void BarWindow::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

void BarWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (platform::droppedEntries(*event->mimeData()))
        acceptAsLink(*event);
    else
        event->ignore();
}

void BarWindow::dropEvent(QDropEvent* event) {
    const auto dropped = platform::droppedEntries(*event->mimeData());
    if (!dropped)
        return event->ignore();
    acceptAsLink(*event);
    if (!event->isAccepted())
        return;
    std::vector<StoredEntry> entries;
    for (const platform::DroppedEntry& entry : *dropped)
        entries.push_back({entry.caption, entry.link, buttonFaceColor});
    // The dragging program waits until the drop is done; a refusal's
    // message box must not hold it.
    QMetaObject::invokeMethod(
        this, [this, entries = std::move(entries)] { addDropped(entries); }, Qt::QueuedConnection);
}

void BarWindow::addDropped(const std::vector<StoredEntry>& entries) {
    const OperationResult result = store_.addEntries(entries);
    reportRefusal(this, result);
    if (!result.done())
        return;
    const QWidget* lastAdded = nullptr;
    for (const StoredEntry& entry : entries)
        if (QWidget* control = placeEntry({entry.text, entry.link, buttonFaceColor}))
            lastAdded = control;
    fitAfterAdding(lastAdded);
    emit entriesAdded();
}

void BarWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // The bar is the main window: closing it ends the program even while
    // the options window is open.
    QCoreApplication::quit();
}
