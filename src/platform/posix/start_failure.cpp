/*
 * Maps errno values to German reasons, related ones sharing a text.
 */
#include "platform/posix/start_failure.h"

#include <cerrno>

namespace platform {

std::string startFailureReason(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return "Die Datei wurde nicht gefunden";
    case EACCES:
    case EPERM:
        return "Der Zugriff wurde verweigert";
    case ENOEXEC:
        return "Die Datei ist kein ausführbares Programm";
    case ENOMEM:
        return "Nicht genügend Arbeitsspeicher";
    default:
        // ECHILD, which startThroughMiddle passes when its intermediate process was killed, gets
        // this text with its number.
        return "Systemfehler " + std::to_string(error);
    }
}

} // namespace platform
