#include "platform/linux/startup_id.h"

#include <algorithm>
#include <charconv>

namespace platform {

namespace {

constexpr std::string_view idVariable = "DESKTOP_STARTUP_ID=";
constexpr std::string_view tokenVariable = "XDG_ACTIVATION_TOKEN=";
constexpr std::string_view timeMark = "_TIME";

} // namespace

bool isPlainStartupId(std::string_view id) {
    return !id.empty() && id.size() <= 200 && std::all_of(id.begin(), id.end(), [](char c) {
        return c > ' ' && c <= '~' && c != '"' && c != '\\';
    });
}

std::optional<std::uint32_t> startupClickTime(std::string_view id) {
    const std::size_t mark = id.rfind(timeMark);
    if (mark == std::string_view::npos)
        return std::nullopt;
    const std::string_view digits = id.substr(mark + timeMark.size());
    std::uint32_t time = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), time);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return time;
}

std::string startupIdForClick(long pid, std::uint32_t time) {
    return "lanyx-restart-" + std::to_string(pid) + std::string(timeMark) + std::to_string(time);
}

std::string startupCompleteMessage(std::string_view id) {
    return "remove: ID=" + std::string(id);
}

std::vector<std::string> environmentWithStartupId(const std::vector<std::string>& environment,
                                                  std::string_view id) {
    std::vector<std::string> result;
    for (const std::string& entry : environment) {
        if (!entry.starts_with(idVariable) && !entry.starts_with(tokenVariable))
            result.push_back(entry);
    }
    result.push_back(std::string(idVariable) + std::string(id));
    return result;
}

} // namespace platform
