#pragma once

#include "claim_name.h"

#include <QPointer>
#include <QSocketNotifier>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace claim {

// The claim of one running bar on its settings file, held under two names
// (see ClaimName): the file's place, which a start finds also while the file
// does not exist yet, and the file itself, which all its names share. The
// system drops both with the process, so a bar that crashes or is killed
// leaves nothing behind that stops the next start, and a later start
// reaches the bar through either.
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
    // cannot take, nor see held by its own user, is done without.
    Outcome take();

    // Calls comeToFront whenever later starts find this claim held, with
    // the startup-notification ids that they were given, and only then
    // answers them. Needs the application object.
    void answer(std::function<void(const std::vector<std::string>& startupIds)> comeToFront);

    // Starts a successor with start while the claim is let go, so that the
    // successor takes the claim instead of finding this bar; takes it back
    // when start reports a failure. Returns what start returns.
    template <typename Start> auto handOver(Start&& start) {
        release();
        auto failure = start();
        if (failure)
            retake();
        return failure;
    }

    // Whether this start holds the claim under any of its names.
    bool held() const;

private:
    Outcome take(ClaimName& name);
    void watch();
    void release();
    void retake();

    std::vector<std::unique_ptr<ClaimName>> names_;
    std::function<void(const std::vector<std::string>&)> comeToFront_;
    // Deleted with the application object, which may end before the claim.
    std::vector<QPointer<QSocketNotifier>> notifiers_;
};

} // namespace claim
