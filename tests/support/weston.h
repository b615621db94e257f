#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <string>

// A headless Weston of the test's own: its socket lies in a runtime folder
// that only this compositor uses, so parallel tests never meet.
class Weston {
public:
    // Starts the compositor and returns once it accepts clients, or once
    // it has ended or failed to come up.
    Weston();
    ~Weston();
    Weston(const Weston&) = delete;
    Weston& operator=(const Weston&) = delete;

    bool ready() const { return ready_; }
    // Everything the compositor wrote, to tell why it did not come up.
    std::string log() const;

    // What a client needs to reach this compositor.
    QString runtimeDir() const { return runtimeDir_.path(); }
    static QString socketName() { return QStringLiteral("lanyx-test"); }
    void addTo(QProcessEnvironment& environment) const;

private:
    QTemporaryDir runtimeDir_;
    QProcess compositor_;
    bool ready_ = false;
};
