/*
 * Requests made through the service interface are appended to public lists and return at once,
 * with no window shown and no process started. A test therefore sets the answer fields first, runs
 * the code under test, then reads the lists. The settings helpers work on a real file in a
 * temporary directory that goes away with the object.
 */
#include "support/fake_services.h"

#include "support/file_bytes.h"

#include <QDialog>

#include <filesystem>
#include <fstream>

FakeServices::FakeServices() {
    platform::setServices(this);
}

FakeServices::~FakeServices() {
    // Passes null, not whatever was set before, so two of these objects should not overlap.
    platform::setServices(nullptr);
}

std::string FakeServices::programDir() const {
    return dir_.path().toStdString();
}

std::string FakeServices::settingsFile() const {
    return programDir() + "/lanyx.Ini";
}

std::string FakeServices::settingsText() const {
    return fileBytes(settingsFile());
}

void FakeServices::writeSettings(const std::string& bytes) const {
    std::ofstream(settingsFile(), std::ios::binary | std::ios::trunc) << bytes;
}

void FakeServices::makeSettingsReadOnly() const {
    namespace fs = std::filesystem;
    // Replaces the whole mode with 0444 and throws if the file does not exist, so it must be
    // written first.
    fs::permissions(settingsFile(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

std::string FakeServices::programPath() {
    return programDir() + "/lx";
}

void FakeServices::openLink(QWidget*, const LinkParts& link) {
    links.push_back({link.file, link.parameters});
}

std::optional<QString> FakeServices::startProgram(const QString& path) {
    // A failed start leaves startedPrograms as it was.
    if (!startFailure)
        startedPrograms.push_back(path);
    return startFailure;
}

void FakeServices::showMessage(QWidget*, const QString& text, const QString& caption) {
    messages.push_back({text, caption});
}

void FakeServices::showError(QWidget*, const QString& message) {
    errors.push_back(message);
}

void FakeServices::runModal(QDialog& dialog) {
    modalDialogTitles.push_back(dialog.windowTitle());
}

std::optional<QString> FakeServices::chooseFile(QWidget*, const QString& lastFile) {
    offeredFiles.push_back(lastFile);
    return nextFile;
}

std::optional<StoredColor> FakeServices::chooseColor(QWidget*, StoredColor lastColor) {
    offeredColors.push_back(lastColor);
    return nextColor;
}
