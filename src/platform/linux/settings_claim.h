#pragma once

#include <QPointer>
#include <QSocketNotifier>

#include <functional>
#include <string>

namespace claim {

// The claim of one running bar on its settings file: a listening socket in
// the abstract local namespace, named from the file's real path. The kernel
// drops the name with the last descriptor, so a bar that crashes or is
// killed leaves nothing behind, and a later start reaches the bar through
// the same name.
class SettingsClaim {
public:
    // What a start found on the settings file.
    enum class Outcome { Taken, HeldByRunningBar, Unavailable };

    explicit SettingsClaim(const std::string& settingsFile);
    ~SettingsClaim();
    SettingsClaim(const SettingsClaim&) = delete;
    SettingsClaim& operator=(const SettingsClaim&) = delete;

    // Takes the claim. When a running bar holds it, asks that bar to come
    // to the front and waits for its answer; a bar that ends meanwhile
    // leaves the claim to this start.
    Outcome take();

    // Calls comeToFront whenever a later start finds this claim held, and
    // only then answers that start. Needs the application object.
    void answer(std::function<void()> comeToFront);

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

    bool held() const { return listener_ >= 0; }

private:
    int bindName();
    void watch();
    void release();
    void retake();
    void answerWaitingStarts();

    std::string name_;
    int listener_ = -1;
    std::function<void()> comeToFront_;
    // Deleted with the application object, which may end before the claim.
    QPointer<QSocketNotifier> notifier_;
};

} // namespace claim
