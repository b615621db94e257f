#include "support/weston.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>

#include <csignal>

#include <sys/prctl.h>

namespace {

QString logPath(const QTemporaryDir& runtimeDir) {
    return runtimeDir.filePath(QStringLiteral("weston.log"));
}

bool accepts(const QString& socketPath) {
    QLocalSocket client;
    client.connectToServer(socketPath);
    return client.waitForConnected(1000);
}

} // namespace

Weston::Weston() {
    // The runtime folder must be the user's alone (mode 0700), as
    // QTemporaryDir makes it.
    if (!runtimeDir_.isValid())
        return;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir());
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"})
        environment.remove(QString::fromLatin1(name));
    compositor_.setProcessEnvironment(environment);
    // Into a file: a pipe that nobody reads would stop the compositor once
    // it is full.
    compositor_.setProcessChannelMode(QProcess::MergedChannels);
    compositor_.setStandardOutputFile(logPath(runtimeDir_));
    // A test killed from outside must not leave its compositor behind.
    compositor_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    compositor_.start(QStringLiteral("weston"), {QStringLiteral("--backend=headless-backend.so"),
                                                 QStringLiteral("--socket=") + socketName(),
                                                 QStringLiteral("--idle-time=0")});
    if (!compositor_.waitForStarted())
        return;
    const QString socketPath = runtimeDir_.filePath(socketName());
    const QDeadlineTimer deadline(30000);
    // Waiting for the end doubles as the pause between two tries.
    while (!deadline.hasExpired() && !compositor_.waitForFinished(50))
        if (accepts(socketPath)) {
            ready_ = true;
            return;
        }
}

Weston::~Weston() {
    if (compositor_.state() == QProcess::NotRunning)
        return;
    compositor_.terminate();
    compositor_.waitForFinished();
}

std::string Weston::log() const {
    QFile file(logPath(runtimeDir_));
    if (!file.open(QIODevice::ReadOnly))
        return compositor_.errorString().toStdString();
    return file.readAll().toStdString();
}

void Weston::addTo(QProcessEnvironment& environment) const {
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socketName());
}
