#include "platform/instance_claim.h"

#include "platform/linux/settings_claim.h"
#include "platform/services.h"

#include <memory>

namespace platform {

namespace {

// How long the old bar stays for a new one that does not paint. The new bar
// paints within a tenth of a second; one that takes longer has failed or
// hangs, and the old one must not stay for it forever.
constexpr int successorPaintWaitMs = 3000;

// The claim belongs to the process, as the kernel sees it too.
std::unique_ptr<platform::SettingsClaim>& heldClaim() {
    static std::unique_ptr<platform::SettingsClaim> held;
    return held;
}

} // namespace

bool claimSettingsFile(const std::string& settingsFile) {
    auto ours = std::make_unique<platform::SettingsClaim>(settingsFile);
    if (ours->take() == platform::SettingsClaim::Outcome::HeldByRunningBar)
        return false;
    heldClaim() = std::move(ours);
    return true;
}

void answerLaterStarts(std::function<void(const std::vector<std::string>&)> comeToFront) {
    if (heldClaim())
        heldClaim()->answer(std::move(comeToFront));
}

std::optional<QString> startSuccessor(const QString& path) {
    const auto start = [&] { return services().startProgram(path); };
    if (!heldClaim())
        return start();
    return heldClaim()->handOver(start, successorPaintWaitMs);
}

void barPainted() {
    if (heldClaim())
        heldClaim()->successorPainted();
}

} // namespace platform
