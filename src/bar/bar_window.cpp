#include "bar_window.h"

#include "about_box.h"
#include "display.h"
#include "entry.h"
#include "ini_file.h"
#include "keys.h"
#include "link_split.h"
#include "qt_colors.h"
#include "screen_fit.h"
#include "services.h"
#include "stored_entry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QScreen>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr int defaultLeft = 200;
constexpr int defaultTop = 200;
constexpr std::int32_t defaultClientWidth = 150;
constexpr std::int32_t defaultButtonWidth = 50;

// A width of 0 or less would leave the fixed buttons unclickable, with no
// way back but a text editor, so it counts as missing.
std::int32_t widthOr(std::int32_t stored, std::int32_t fallback) {
    return stored > 0 ? stored : fallback;
}

// The screens as they are now, the primary one first.
std::vector<Screen> currentScreens() {
    std::vector<Screen> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect all = screen->geometry();
        const QRect free = screen->availableGeometry();
        screens.push_back({{all.x(), all.y(), all.width(), all.height()},
                           {free.x(), free.y(), free.width(), free.height()}});
    }
    return screens;
}

// A separator: its caption in bold on a panel of its colour.
QLabel* separatorPanel(const QString& caption, StoredColor color, QWidget* bar) {
    auto* panel = new QLabel(caption, bar);
    panel->setTextFormat(Qt::PlainText);
    panel->setAlignment(Qt::AlignCenter);
    QFont bold = panel->font();
    bold.setBold(true);
    panel->setFont(bold);
    if (const auto shown = toQColor(color, QApplication::palette(panel))) {
        QPalette own = panel->palette();
        own.setColor(QPalette::Window, *shown);
        panel->setPalette(own);
        panel->setAutoFillBackground(true);
    }
    return panel;
}

} // namespace

BarWindow::BarWindow(std::function<bool()> placeRemembered)
    : placeRemembered_(std::move(placeRemembered)) {
    setObjectName(QStringLiteral("barWindow"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Lanyx"));
    // The bar is rarely the active window, yet a resting mouse should still
    // show a shortcut's link.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFixedSize(111, 68);

    const auto fixedButton = [this](const char* name, const QString& caption, int top,
                                    void (BarWindow::*handler)()) {
        auto* button = new ColorButton(caption, false, this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(0, top, 50, 20);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    optionsButton = fixedButton("optionsButton", QStringLiteral("Optionen"), 2, &BarWindow::showOptions);
    aboutButton = fixedButton("aboutButton", QStringLiteral("Über..."), 24, &BarWindow::showAbout);
    quitButton = fixedButton("quitButton", QStringLiteral("Beenden"), 46, &BarWindow::savePlaceAndQuit);
}

void BarWindow::load() {
    layout_.columnCount = 1;
    layout_.columnStartEntry = 0;
    layout_.columnLeft = 0;
    layout_.nextEntry = 1;

    const std::string path = platform::settingsPath();
    int count = 0;
    {
        const IniFile ini(path);
        count = placedEntryCount(ini.readInteger(keys::entryCount, 0));
        setFixedWidth(
            widthOr(ini.readInteger(keys::barWidth, defaultClientWidth), defaultClientWidth));
        layout_.columnWidth =
            widthOr(ini.readInteger(keys::columnWidth, defaultButtonWidth), defaultButtonWidth);
        // The bar asks for its stored place only when told to; the options
        // window's check box offers it by default.
        if (ini.readFlag(keys::rememberPlace, false))
            move(ini.readInteger(keys::left, defaultLeft), ini.readInteger(keys::top, defaultTop));
        else
            move(defaultLeft, defaultTop);
        for (ColorButton* button : {optionsButton, aboutButton, quitButton}) {
            button->setXpLook(ini.readFlag(keys::xpLook, true));
            button->resize(width(), button->height());
        }
    }

    for (int n = 1; n <= count; ++n) {
        const StoredEntry entry = readEntry(IniFile(path), n, buttonFaceColor);
        addEntry(entry.text, entry.link, *entry.color);
    }

    fitOnScreen();
}

// A place stored while another monitor was attached, or at another scale,
// and a bar taller than the screen would keep the fixed buttons out of
// reach, with no way back but a text editor. Only the window moves; the
// stored place stays until it is saved again.
void BarWindow::fitOnScreen() {
    const QRect outer = frameGeometry();
    const ScreenPoint place = reachablePlace({outer.x(), outer.y(), outer.width(), outer.height()},
                                             currentScreens(), {defaultLeft, defaultTop});
    move(place.x, place.y);
}

void BarWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // A window manager's frame is known only once it has framed the shown
    // bar; its title bar would push the fixed buttons of a bar that just
    // fits below the screen's edge, so the bar is fitted again, once.
    if (!fittedInFrame_ && frameGeometry().size() != size()) {
        fittedInFrame_ = true;
        fitOnScreen();
    }
}

void BarWindow::showOptions() {
    emit optionsRequested();
}

void BarWindow::showAbout() {
    AboutBox box(this);
    platform::services().runModal(box);
}

void BarWindow::savePlaceAndQuit() {
    platform::reportingErrors(this, [this] {
        // What counts is the choice as it stands now, saved or not. A place
        // the platform cannot tell would overwrite the stored one.
        if (placeRemembered_() && platformKnowsWindowPlace()) {
            IniFile ini(platform::settingsPath());
            ini.writeInteger(keys::left, x());
            ini.writeInteger(keys::top, y());
            ini.commit();
        }
        close();
    });
}

void BarWindow::addEntry(const QString& Text, const QString& Link, StoredColor Color) {
    const EntryKind kind = entryKind(Link);
    const BarFrame frame{optionsButton->y(), aboutButton->y(), quitButton->y(), width(), height()};
    const BarPlacement placed = placeBarEntry(kind, layout_, frame);

    if (placed.rect) {
        QWidget* control = nullptr;
        if (kind == EntryKind::Separator) {
            control = separatorPanel(Text, Color, this);
        } else {
            auto* button = new ColorButton(Text, quitButton->xpLook(), this);
            connect(button, &QPushButton::clicked, this,
                    [this, button] { openLink(button); });
            button->setToolTip(Link);
            button->setColor(Color);
            control = button;
        }
        const BarRect& r = *placed.rect;
        control->setGeometry(r.left, r.top, r.width, r.height);
        control->show();
    }

    layout_ = placed.state;
    ++layout_.nextEntry;
    setFixedSize(placed.frame.clientWidth, placed.frame.clientHeight);
    optionsButton->setGeometry(0, placed.frame.optionsTop, width(), optionsButton->height());
    aboutButton->setGeometry(0, placed.frame.aboutTop, width(), aboutButton->height());
    quitButton->setGeometry(0, placed.frame.quitTop, width(), quitButton->height());
}

void BarWindow::openLink(QAbstractButton* Sender) {
    const LinkParts parts = splitLink(Sender->toolTip());
    platform::services().openLink(this, parts.file, parts.parameters);
}

void BarWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // The bar is the main window: closing it ends the program even while
    // the options window is open.
    QCoreApplication::quit();
}
