#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <fstream>
#include <string>

// Sets an environment variable while it lives.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnvironment() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Things a user drags onto the program, in a folder of their own: a desktop
// entry that names itself in German, a document and a folder whose names
// hold blanks, and the desktop's opener, the only program on the search
// path. The desktop speaks German while they live.
struct DroppedItems {
    QTemporaryDir dir;
    // The folder, whose path the links name as it is.
    QString root = dir.path();
    ScopedEnvironment path{"PATH", (root + "/bin").toUtf8()};
    ScopedEnvironment language{"LC_ALL", "de_DE.UTF-8"};

    DroppedItems() {
        QDir(root).mkpath(QStringLiteral("Meine Starter"));
        QDir(root).mkpath(QStringLiteral("Meine Briefe"));
        QDir(root).mkpath(QStringLiteral("bin"));
        write("Meine Starter/rechner.desktop",
              "[Desktop Entry]\nType=Application\nName=Calculator\nName[de]=Rechner\nExec=calc\n");
        write("Meine Briefe/Antrag 2.odt", "");
        write("bin/xdg-open", "#!/bin/sh\n");
        QFile::setPermissions(root + "/bin/xdg-open", QFile::ReadOwner | QFile::ExeOwner);
    }

    QUrl file(const QString& relative) const { return QUrl::fromLocalFile(root + u'/' + relative); }

private:
    void write(const char* relative, const std::string& text) const {
        std::ofstream((root + u'/' + QLatin1String(relative)).toStdString()) << text;
    }
};
