#pragma once

#include <QTemporaryDir>

#include <cstdlib>
#include <optional>
#include <string>

// A private runtime folder of the test's own, set as $XDG_RUNTIME_DIR while
// this lives; or, made with none, no runtime folder at all.
class RuntimeFolderEnv {
public:
    explicit RuntimeFolderEnv(bool present) {
        if (const char* old = std::getenv("XDG_RUNTIME_DIR"))
            old_ = old;
        if (present)
            setenv("XDG_RUNTIME_DIR", folder_.path().toUtf8().constData(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }
    ~RuntimeFolderEnv() {
        if (old_)
            setenv("XDG_RUNTIME_DIR", old_->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }
    RuntimeFolderEnv(const RuntimeFolderEnv&) = delete;
    RuntimeFolderEnv& operator=(const RuntimeFolderEnv&) = delete;

    std::string path() const { return folder_.path().toStdString(); }

private:
    // QTemporaryDir makes its folder open to its owner only.
    QTemporaryDir folder_;
    std::optional<std::string> old_;
};
