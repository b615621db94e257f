#pragma once

#include "platform/linux/claim_name.h"

#include <QPointer>
#include <QSocketNotifier>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The claim of one running bar of this user on its settings file, held for
// two keys: the file's place, which a start finds also while the file does
// not exist yet, and the file itself, which all its names share. Each key is
// held in the abstract namespace, which every process of the user sees
// whatever its environment, and also in the user's runtime folder where
// there is one, which no other user can take (see ClaimName). The system
// drops all with the process, so a bar that crashes or is killed leaves
// nothing behind that stops the next start, and a later start reaches the
// bar through any of them.
class SettingsClaim {
public:
    // What a start found on the settings file.
    enum class Outcome { Taken, HeldByRunningBar, Unavailable };

    explicit SettingsClaim(const std::string& settingsFile);
    ~SettingsClaim();
    SettingsClaim(const SettingsClaim&) = delete;
    SettingsClaim& operator=(const SettingsClaim&) = delete;

    // Takes the claim. When a running bar of this user holds it, asks that
    // bar to come to the front and waits for its answer; a bar that ends
    // meanwhile leaves the claim to this start. A name that this start
    // cannot take, nor see held by its own user, is done without; a key
    // held under none of its names makes the outcome Unavailable.
    Outcome take();

    // Calls comeToFront whenever later starts find this claim held, with
    // the startup-notification ids that they were given, and only then
    // answers them. Needs the application object.
    void answer(std::function<void(const std::vector<std::string>& startupIds)> comeToFront);

    // Starts a successor with start while the claim is let go, so that the
    // successor takes the claim instead of finding this bar; takes it back
    // when start reports a failure. Otherwise waits, taking no events, until
    // the successor says that its bar has painted (see successorPainted),
    // for waitMs at most, so that there is a bar on the screen all along
    // and this one does nothing more meanwhile. Returns what start returns.
    template <typename Start> auto handOver(Start&& start, int waitMs) {
        release();
        ClaimName heir(heirKey_, std::nullopt);
        const bool heard = heir.take() == 0;
        auto failure = start();
        if (failure)
            retake();
        else if (heard)
            heir.awaitCall(waitMs);
        return failure;
    }

    // Tells a bar that handed the claim over to this start that this
    // start's bar has painted, so that the old one ends now.
    void successorPainted() const;

    // Whether this start holds the claim under any of its names.
    bool held() const;

private:
    Outcome take(ClaimName& name);
    void watch();
    void answerOrLetGo(std::size_t key, ClaimName& name, QSocketNotifier& notifier);
    void release();
    void retake();

    std::string settingsFile_;
    std::optional<std::string> userFolder_;
    // What each key was made from, at the start.
    std::vector<std::string> keyTexts_;
    // The names of each key: in the runtime folder first, where there is one.
    std::vector<std::vector<std::unique_ptr<ClaimName>>> keys_;
    // The name on which a bar that hands the claim over hears its
    // successor: an abstract one, which both find even when the user's
    // runtime folder was made between their starts.
    std::string heirKey_;
    std::function<void(const std::vector<std::string>&)> comeToFront_;
    // Deleted with the application object, which may end before the claim.
    std::vector<QPointer<QSocketNotifier>> notifiers_;
};

} // namespace platform
