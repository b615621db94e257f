#pragma once

#include "platform/services.h"

#include <QString>
#include <QTemporaryDir>

#include <optional>
#include <string>
#include <vector>

// Stands in for the desktop in tests: gives the test a program directory of
// its own, records every request, and answers the dialogs from its fields.
// It puts itself in place while it lives.
class FakeServices : public platform::Services {
public:
    FakeServices();
    ~FakeServices() override;

    struct Message {
        QString text;
        QString caption;
    };
    struct LinkRequest {
        QString file;
        QString parameters;
    };

    std::string programDir() const;
    std::string settingsFile() const;
    // The settings file's bytes; empty when it does not exist.
    std::string settingsText() const;
    void writeSettings(const std::string& bytes) const;
    // Takes every write permission bit from the settings file, which makes
    // it read-only for root too.
    void makeSettingsReadOnly() const;

    std::vector<Message> messages;
    std::vector<QString> errors;
    std::vector<LinkRequest> links;
    std::vector<QString> startedPrograms;
    std::vector<QString> modalDialogTitles;

    // The reason startProgram gives; nothing means the start succeeds.
    std::optional<QString> startFailure;
    // What the dialogs answer (nothing: cancelled) and what they were offered.
    std::optional<QString> nextFile;
    std::optional<StoredColor> nextColor;
    std::vector<QString> offeredFiles;
    std::vector<StoredColor> offeredColors;

    std::string programPath() override;
    void openLink(QWidget* owner, const LinkParts& link) override;
    std::optional<QString> startProgram(const QString& path) override;
    void showMessage(QWidget* owner, const QString& text, const QString& caption) override;
    void showError(QWidget* owner, const QString& message) override;
    void runModal(QDialog& dialog) override;
    std::optional<QString> chooseFile(QWidget* owner, const QString& lastFile) override;
    std::optional<StoredColor> chooseColor(QWidget* owner, StoredColor lastColor) override;

private:
    QTemporaryDir dir_;
};
