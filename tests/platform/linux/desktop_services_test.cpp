/*
 * Opens the real desktop dialogs and checks what they show and what they hand back. A dialog call
 * blocks until its dialog closes, so each of these tests first arms whenShown, whose timer finds
 * the open dialog, reads or fills it and closes it; then the blocked call returns. whenShown
 * therefore has to come before the call it answers. The first test instead runs a separate program
 * and checks the path that it prints.
 */
#include "platform/desktop_services.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Hands the next modal dialog of kind Dialog to answer once it is shown,
// so that no test waits on a person. A dialog that refuses the answer is
// cancelled, with any box it opened, so that the test fails instead of
// hanging.
template <typename Dialog> void whenShown(std::function<void(Dialog&)> answer) {
    // On the heap, because whenShown returns before the dialog opens. It is deleted after the
    // first match.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // With no dialog yet, or one of another kind, the next tick tries again.
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the answer runs: an answer that opens a box has its own event loop, where
        // a further tick could answer a second time.
        timer->stop();
        timer->deleteLater();
        // The dialog is the context object, so once it is destroyed this call is dropped and
        // cannot cancel the dialog of a later step. It is armed before the answer, which may
        // itself block.
        QTimer::singleShot(500, dialog, [] {
            // Closing the topmost box uncovers the one beneath, until no modal dialog is left.
            while (auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                open->reject();
        });
        answer(*dialog);
    });
    timer->start();
}

TEST(ProgramPath, IsTheRealFileEvenWhenStartedThroughALink) {
    QTemporaryDir dir;
    const QString link = dir.filePath("lx");
    ASSERT_TRUE(QFile::link(QStringLiteral(PRINT_PROGRAM_PATH), link));

    QProcess program;
    // Started under the link's path, so a program that only repeated its start name would print
    // the path ending in lx.
    program.start(link, {});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardOutput()),
              QFileInfo(QStringLiteral(PRINT_PROGRAM_PATH)).canonicalFilePath());
}

struct BoxCase {
    const char* name;
    std::function<void(platform::DesktopServices&)> show;
    QString text;
    QString caption;
    QMessageBox::Icon icon;
};

class MessageBoxes : public testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxes, ShowTextCaptionIconAndOneOkButton) {
    const BoxCase& c = GetParam();
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // Everything is copied out while the box is open, for the checks after the call. The click at
    // the end lets that call return.
    whenShown<QMessageBox>([&](QMessageBox& box) {
        text = box.text();
        caption = box.windowTitle();
        icon = box.icon();
        buttons = box.standardButtons();
        box.button(QMessageBox::Ok)->click();
    });
    platform::DesktopServices services;
    c.show(services);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(caption, c.caption);
    EXPECT_EQ(icon, c.icon);
    EXPECT_EQ(buttons, QMessageBox::Ok);
}

// showError gets neither caption nor full stop, yet the box has to show both: the text ends with a
// full stop and the caption is Lanyx.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxes,
    testing::Values(
        BoxCase{"Message", [](auto& s) { s.showMessage(nullptr, "Nicht möglich", "Fehler"); },
                "Nicht möglich", "Fehler", QMessageBox::NoIcon},
        BoxCase{
            "Error",
            [](auto& s) { s.showError(nullptr, "In /x/lanyx.Ini kann nicht geschrieben werden"); },
            "In /x/lanyx.Ini kann nicht geschrieben werden.", "Lanyx", QMessageBox::Critical},
        BoxCase{"LinkNotFound",
                [](auto& s) { s.openLink(nullptr, settings::splitLink("/nicht/da -x")); },
                "Das Ziel „/nicht/da“ wurde nicht gefunden.", "Lanyx", QMessageBox::NoIcon}),
    [](const testing::TestParamInfo<BoxCase>& info) { return info.param.name; });

TEST(ChooseFile, OffersTheLastFileAndAcceptsANameThatDoesNotExistYet) {
    QTemporaryDir dir;
    const QString last = dir.filePath("alt.txt");
    const QString typed = dir.filePath("neu.txt");
    QStringList offered;
    whenShown<QFileDialog>([&](QFileDialog& dialog) {
        // Read before selectFile replaces it, so this is what chooseFile had preselected. Neither
        // of the two files exists on disk.
        offered = dialog.selectedFiles();
        dialog.selectFile(typed);
        // What the dialog's own button does.
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    platform::DesktopServices services;
    EXPECT_EQ(services.chooseFile(nullptr, last), typed);
    EXPECT_EQ(offered, QStringList{last});
}

TEST(ChooseFile, CancelledGivesNothing) {
    whenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    platform::DesktopServices services;
    EXPECT_EQ(services.chooseFile(nullptr, QString()), std::nullopt);
}

TEST(ChooseColor, OpensWithTheLastColourAndGivesThePlainColourChosen) {
    QColor offered;
    whenShown<QColorDialog>([&](QColorDialog& dialog) {
        offered = dialog.currentColor();
        dialog.setCurrentColor(QColor(0x12, 0x34, 0x56));
        dialog.accept();
    });
    platform::DesktopServices services;
    // A stored colour has red in its lowest byte. 0x0000FF therefore opens as red, and red 0x12,
    // green 0x34, blue 0x56 come back as 0x563412.
    EXPECT_EQ(services.chooseColor(nullptr, 0x0000FF), StoredColor{0x563412});
    EXPECT_EQ(offered, QColor(Qt::red));
}

TEST(ChooseColor, CancelledGivesNothing) {
    whenShown<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); });
    platform::DesktopServices services;
    EXPECT_EQ(services.chooseColor(nullptr, noColor), std::nullopt);
}

} // namespace
