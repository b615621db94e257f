#include "platform/linux/settings_claim.h"

#include "platform/posix/file_paths.h"
#include "platform/posix/runtime_folder.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <thread>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// How often a start tries again when the bar it asked ends meanwhile.
constexpr int attempts = 50;

std::string identity(const struct stat& st) {
    return std::to_string(st.st_dev) + " " + std::to_string(st.st_ino);
}

// What the names of the claim on settingsFile are made from. The place is
// the folder that holds the file, by device and inode, with the file's name
// in it, symbolic links followed; the file is the file itself by device and
// inode, where it exists. Starts through links and through hard links in
// other folders find one bar, as long as a replace has not parted them.
// The user is part of each key, so that bars of other users on the same
// file take abstract names of their own.
std::vector<std::string> keysFor(const std::string& settingsFile) {
    const std::string target = resolvedTarget(settingsFile).value_or(settingsFile);
    const std::string user = "user " + std::to_string(geteuid()) + " ";
    struct stat st {};
    std::vector<std::string> keys;
    if (stat(folderOf(target).c_str(), &st) == 0) {
        keys.push_back(user + "place " + identity(st) + " " + nameOf(target));
    } else {
        std::error_code error;
        keys.push_back(user + "path " + std::filesystem::absolute(target, error).string());
    }
    if (stat(settingsFile.c_str(), &st) == 0)
        keys.push_back(user + "file " + identity(st));
    return keys;
}

// A name for key that fits the short limit of a socket name, however long
// the key.
std::string nameFor(const std::string& key) {
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(key), QCryptographicHash::Sha256);
    return "lanyx-" + hash.toHex().left(32).toStdString();
}

// Says once for the program that its claims and write locks live where
// other users can reach them.
void noteMissingRuntimeFolder() {
    static bool noted = false;
    if (std::exchange(noted, true))
        return;
    std::cerr << "lx: no runtime folder of this user (/run/user/" << geteuid()
              << "): the settings file is claimed in the abstract namespace and its writes lock "
                 "its folder"
              << std::endl;
}

} // namespace

SettingsClaim::SettingsClaim(const std::string& settingsFile)
    : settingsFile_(settingsFile), userFolder_(userRuntimeFolder()),
      keyTexts_(keysFor(settingsFile)) {
    if (!userFolder_)
        noteMissingRuntimeFolder();
    const std::vector<std::string>& keys = keyTexts_;
    for (const std::string& key : keys) {
        auto& names = keys_.emplace_back();
        if (userFolder_)
            names.push_back(std::make_unique<ClaimName>(nameFor(key), userFolder_));
        names.push_back(std::make_unique<ClaimName>(nameFor(key), std::nullopt));
    }
    heirKey_ = nameFor("heir " + keys.front());
}

SettingsClaim::~SettingsClaim() {
    release();
}

bool SettingsClaim::held() const {
    for (const auto& names : keys_)
        for (const auto& name : names)
            if (name->held())
                return true;
    return false;
}

SettingsClaim::Outcome SettingsClaim::take() {
    Outcome outcome = Outcome::Taken;
    for (const auto& names : keys_) {
        bool keyHeld = false;
        for (const auto& name : names) {
            const Outcome taken = take(*name);
            if (taken == Outcome::HeldByRunningBar) {
                release();
                return taken;
            }
            keyHeld = keyHeld || taken == Outcome::Taken;
        }
        if (!keyHeld)
            outcome = Outcome::Unavailable;
    }
    return outcome;
}

SettingsClaim::Outcome SettingsClaim::take(ClaimName& name) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const int error = name.take();
        if (error == 0)
            return Outcome::Taken;
        if (error != EADDRINUSE) {
            std::cerr << "lx: a name of the claim on the settings file is not taken: "
                      << std::strerror(error) << std::endl;
            return Outcome::Unavailable;
        }
        switch (name.askHolder()) {
        case HolderReply::Stranger:
            std::cerr << "lx: a name of the claim on the settings file is not taken: another "
                         "user holds it"
                      << std::endl;
            return Outcome::Unavailable;
        case HolderReply::Unverified:
            std::cerr << "lx: a name of the claim on the settings file is not taken: a program "
                         "that takes no calls and may be another user's holds it"
                      << std::endl;
            return Outcome::Unavailable;
        case HolderReply::Silent:
            std::cerr << "lx: the running bar does not answer" << std::endl;
            return Outcome::HeldByRunningBar;
        case HolderReply::Answered:
            return Outcome::HeldByRunningBar;
        case HolderReply::Gone:
            // The name may be held and not listening yet, for a moment.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            break;
        }
    }
    std::cerr << "lx: a name of the claim on the settings file is not taken: its holders keep "
                 "ending"
              << std::endl;
    return Outcome::Unavailable;
}

void SettingsClaim::answer(std::function<void(const std::vector<std::string>&)> comeToFront) {
    comeToFront_ = std::move(comeToFront);
    watch();
}

void SettingsClaim::successorPainted() const {
    ClaimName(heirKey_, std::nullopt).signalHolder('+');
}

void SettingsClaim::watch() {
    if (!comeToFront_ || !notifiers_.empty())
        return;
    for (std::size_t key = 0; key < keys_.size(); ++key) {
        for (const auto& name : keys_[key]) {
            if (!name->held())
                continue;
            auto* notifier = new QSocketNotifier(name->listener(), QSocketNotifier::Read,
                                                 QCoreApplication::instance());
            ClaimName* answering = name.get();
            QObject::connect(
                notifier, &QSocketNotifier::activated, notifier,
                [this, key, answering, notifier] { answerOrLetGo(key, *answering, *notifier); });
            notifiers_.emplace_back(notifier);
        }
    }
}

// A key that no longer describes the settings file (a write replaced the
// file, or its folder went) may come to describe another one, as the system
// gives the freed numbers anew, and the starts of that file must not find
// this bar. Its name is let go then; the starts that wait on it are cut
// off, try again and take it.
void SettingsClaim::answerOrLetGo(std::size_t key, ClaimName& name, QSocketNotifier& notifier) {
    const std::vector<std::string> current = keysFor(settingsFile_);
    if (std::find(current.begin(), current.end(), keyTexts_[key]) != current.end()) {
        name.answerWaitingStarts(comeToFront_);
        return;
    }
    notifier.setEnabled(false);
    notifier.deleteLater();
    name.release();
}

void SettingsClaim::release() {
    for (const auto& notifier : notifiers_)
        delete notifier.data();
    notifiers_.clear();
    for (const auto& names : keys_)
        for (const auto& name : names)
            name->release();
}

void SettingsClaim::retake() {
    for (const auto& names : keys_)
        for (const auto& name : names)
            if (name->take() != 0)
                std::cerr << "lx: the settings file was claimed by another start meanwhile"
                          << std::endl;
    watch();
}

} // namespace platform
