#include "tform1.h"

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
QLabel* separatorPanel(const QString& caption, TColor color, QWidget* bar) {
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

TForm1::TForm1(std::function<bool()> placeRemembered)
    : placeRemembered_(std::move(placeRemembered)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Lanyx"));
    // The bar is rarely the active window, yet a resting mouse should still
    // show a shortcut's link.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFixedSize(111, 68);

    const auto fixedButton = [this](const char* name, const QString& caption, int top,
                                    void (TForm1::*handler)()) {
        auto* button = new LmdButton(caption, false, this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(0, top, 50, 20);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    Option = fixedButton("Option", QStringLiteral("Optionen"), 2, &TForm1::OptionClick);
    About = fixedButton("About", QStringLiteral("Über..."), 24, &TForm1::AboutClick);
    CloseBut = fixedButton("CloseBut", QStringLiteral("Beenden"), 46, &TForm1::CloseButClick);
}

void TForm1::FormCreate() {
    layout_.BarColumnCount = 1;
    layout_.BarColumnStartNo = 0;
    layout_.BarColumnLeft = 0;
    layout_.BarEntryNo = 1;

    const std::string path = platform::settingsPath();
    int count = 0;
    {
        const TIniFile ini(path);
        count = placedEntryCount(ini.readInteger(keys::Anzahl, 0));
        setFixedWidth(
            widthOr(ini.readInteger(keys::FBreite, defaultClientWidth), defaultClientWidth));
        layout_.BarButtonWidth =
            widthOr(ini.readInteger(keys::BBreite, defaultButtonWidth), defaultButtonWidth);
        // The bar asks for its stored place only when told to; the options
        // window's check box offers it by default.
        if (ini.readFlag(keys::Position, false))
            move(ini.readInteger(keys::X, defaultLeft), ini.readInteger(keys::Y, defaultTop));
        else
            move(defaultLeft, defaultTop);
        for (LmdButton* button : {Option, About, CloseBut}) {
            button->setCtlXP(ini.readFlag(keys::XPStyle, true));
            button->resize(width(), button->height());
        }
    }

    for (int n = 1; n <= count; ++n) {
        const StoredEntry entry = readEntry(TIniFile(path), n, clBtnFace);
        AddBarEntry(entry.text, entry.link, *entry.color);
    }

    fitOnScreen();
}

// A place stored while another monitor was attached, or at another scale,
// and a bar taller than the screen would keep the fixed buttons out of
// reach, with no way back but a text editor. Only the window moves; the
// stored place stays until it is saved again.
void TForm1::fitOnScreen() {
    const QRect outer = frameGeometry();
    const ScreenPoint place = reachablePlace({outer.x(), outer.y(), outer.width(), outer.height()},
                                             currentScreens(), {defaultLeft, defaultTop});
    move(place.x, place.y);
}

void TForm1::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // A window manager's frame is known only once it has framed the shown
    // bar; its title bar would push the fixed buttons of a bar that just
    // fits below the screen's edge, so the bar is fitted again, once.
    if (!fittedInFrame_ && frameGeometry().size() != size()) {
        fittedInFrame_ = true;
        fitOnScreen();
    }
}

void TForm1::OptionClick() {
    emit optionsRequested();
}

void TForm1::AboutClick() {
    AboutBox box(this);
    platform::services().runModal(box);
}

void TForm1::CloseButClick() {
    platform::reportingErrors(this, [this] {
        // What counts is the choice as it stands now, saved or not. A place
        // the platform cannot tell would overwrite the stored one.
        if (placeRemembered_() && platformKnowsWindowPlace()) {
            TIniFile ini(platform::settingsPath());
            ini.writeInteger(keys::X, x());
            ini.writeInteger(keys::Y, y());
            ini.commit();
        }
        close();
    });
}

void TForm1::AddBarEntry(const QString& Text, const QString& Link, TColor Color) {
    const EntryKind kind = entryKind(Link);
    const BarFrame frame{Option->y(), About->y(), CloseBut->y(), width(), height()};
    const BarPlacement placed = placeBarEntry(kind, layout_, frame);

    if (placed.rect) {
        QWidget* control = nullptr;
        if (kind == EntryKind::Separator) {
            control = separatorPanel(Text, Color, this);
        } else {
            auto* button = new LmdButton(Text, CloseBut->ctlXP(), this);
            connect(button, &QPushButton::clicked, this,
                    [this, button] { BarButtonClick(button); });
            button->setToolTip(Link);
            button->setColor(Color);
            control = button;
        }
        const BarRect& r = *placed.rect;
        control->setGeometry(r.left, r.top, r.width, r.height);
        control->show();
    }

    layout_ = placed.state;
    ++layout_.BarEntryNo;
    setFixedSize(placed.frame.clientWidth, placed.frame.clientHeight);
    Option->setGeometry(0, placed.frame.optionTop, width(), Option->height());
    About->setGeometry(0, placed.frame.aboutTop, width(), About->height());
    CloseBut->setGeometry(0, placed.frame.closeButTop, width(), CloseBut->height());
}

void TForm1::BarButtonClick(QAbstractButton* Sender) {
    const LinkParts parts = splitLink(Sender->toolTip());
    platform::services().openLink(this, parts.file, parts.parameters);
}

void TForm1::closeEvent(QCloseEvent* event) {
    event->accept();
    // The bar is the main window: closing it ends the program even while
    // the options window is open.
    QCoreApplication::quit();
}
