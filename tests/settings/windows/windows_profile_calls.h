#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The profile calls of the Windows program profile_calls.exe, made under
// Wine: queued, then run together in one Wine process, since each start of
// Wine takes seconds.
class WindowsProfileCalls {
public:
    // folder is the test's own: Wine's prefix and the call lists go there,
    // and the Wine server of that prefix is ended with this object.
    WindowsProfileCalls(std::string program, std::string wine, std::string wineServer,
                        std::string folder);
    ~WindowsProfileCalls();
    WindowsProfileCalls(const WindowsProfileCalls&) = delete;
    WindowsProfileCalls& operator=(const WindowsProfileCalls&) = delete;

    // Each queues a call on the file at the Linux path and returns the
    // number of its result.
    std::size_t read(const std::string& path, const std::string& section, const std::string& key,
                     const std::string& fallback);
    std::size_t write(const std::string& path, const std::string& section, const std::string& key,
                      const std::string& value);
    std::size_t flush(const std::string& path);

    // Makes every queued call. The results in their order: the bytes that a
    // read gave, "1" or "0" for a write; empty with error set when Wine failed.
    std::vector<std::string> run(std::string& error);

private:
    std::size_t queue(char call, const std::vector<std::string>& fields);
    void endWineServer() const;

    std::string program_;
    std::string wine_;
    std::string wineServer_;
    std::string folder_;
    std::string calls_;
    std::size_t count_ = 0;
};
