/*
 * Collects profile calls as lines of text and has a Windows program under Wine make them all in
 * one start. Queuing a call only adds its line and returns its index; run writes the list to a
 * file, starts the program on it and returns the decoded results, each at the index of its call.
 * The calls are made in the order of queuing, so a read meant to see a write must be queued after
 * it.
 */
#include "windows_profile_calls.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <fstream>
#include <sstream>

namespace {

// An empty field needs the "-", because the program splits at blanks and would otherwise skip it
// and shift the fields behind it. "a b" becomes "612062", with no blank left to split at.
std::string hexOf(const std::string& bytes) {
    if (bytes.empty())
        return "-";
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        // Where char is signed, a byte such as FC is negative and would index outside the table
        // without this cast.
        const auto byte = static_cast<unsigned char>(c);
        hex.push_back(digits[byte >> 4]);
        hex.push_back(digits[byte & 15]);
    }
    return hex;
}

// "3132" gives "12", and an empty line gives an empty string, which is how an empty value comes
// back.
std::string bytesOfHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// The path under which a Windows program under Wine finds a Linux file.
std::string windowsPath(std::string path) {
    for (char& c : path)
        if (c == '/')
            c = '\\';
    // Z: is the drive on which Wine shows the root folder, so the path must be absolute:
    // /tmp/a.ini becomes Z:\tmp\a.ini.
    return "Z:" + path;
}

QProcessEnvironment wineEnvironment(const std::string& prefix) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("WINEPREFIX", QString::fromStdString(prefix));
    environment.insert("WINEDEBUG", "-all");
    // Nothing here needs a window; without a display Wine opens none.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    return environment;
}

} // namespace

WindowsProfileCalls::WindowsProfileCalls(std::string program, std::string wine,
                                         std::string wineServer, std::string folder)
    : program_(std::move(program)), wine_(std::move(wine)), wineServer_(std::move(wineServer)),
      folder_(std::move(folder)) {}

WindowsProfileCalls::~WindowsProfileCalls() {
    endWineServer();
}

// The server to end is chosen by the prefix in the environment, so this must be the same folder
// that run uses.
void WindowsProfileCalls::endWineServer() const {
    QProcess server;
    server.setProcessEnvironment(wineEnvironment(folder_ + "/wine"));
    server.start(QString::fromStdString(wineServer_), {"-k"});
    server.waitForFinished(30000);
}

std::size_t WindowsProfileCalls::queue(char call, const std::vector<std::string>& fields) {
    calls_.push_back(call);
    for (const std::string& field : fields) {
        calls_.push_back(' ');
        calls_.append(hexOf(field));
    }
    calls_.push_back('\n');
    // Indexes start at 0. run clears neither the list nor the count, so a second run makes the
    // earlier calls again and their indexes stay valid.
    return count_++;
}

std::size_t WindowsProfileCalls::read(const std::string& path, const std::string& section,
                                      const std::string& key, const std::string& fallback) {
    return queue('R', {windowsPath(path), section, key, fallback});
}

std::size_t WindowsProfileCalls::write(const std::string& path, const std::string& section,
                                       const std::string& key, const std::string& value) {
    return queue('W', {windowsPath(path), section, key, value});
}

std::size_t WindowsProfileCalls::flush(const std::string& path) {
    return queue('F', {windowsPath(path)});
}

std::vector<std::string> WindowsProfileCalls::run(std::string& error) {
    const std::string callList = folder_ + "/calls.txt";
    const std::string resultList = folder_ + "/results.txt";
    // The temporary stream is closed at the end of this statement, so the list is complete on disk
    // before Wine starts.
    std::ofstream(callList, std::ios::binary) << calls_;
    QProcess wine;
    wine.setProcessEnvironment(wineEnvironment(folder_ + "/wine"));
    wine.setProcessChannelMode(QProcess::MergedChannels);
    wine.start(QString::fromStdString(wine_),
               {QString::fromStdString(program_), QString::fromStdString(windowsPath(callList)),
                QString::fromStdString(windowsPath(resultList))});
    // waitForFinished also returns false when Wine could not be started.
    if (!wine.waitForFinished(180000) || wine.exitStatus() != QProcess::NormalExit ||
        wine.exitCode() != 0) {
        error = "Wine failed: " + wine.readAll().toStdString();
        return {};
    }
    std::ifstream results(resultList, std::ios::binary);
    std::vector<std::string> out;
    for (std::string line; std::getline(results, line);)
        out.push_back(bytesOfHex(line));
    // A differing count would leave results at the wrong indexes, so none are returned.
    if (out.size() != count_) {
        std::ostringstream message;
        message << "Wine gave " << out.size() << " results for " << count_ << " calls";
        error = message.str();
        return {};
    }
    return out;
}
