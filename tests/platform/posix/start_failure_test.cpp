/*
 * The test pins the German text for an errno value, including codes that share one text and the
 * numbered text for others.
 */
#include "platform/posix/start_failure.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

namespace {

TEST(StartFailure, ReasonsInGerman) {
    struct Case {
        int error;
        const char* reason;
    };
    // EIO and E2BIG have no text of their own, so their Linux numbers 5 and 7 appear.
    const std::vector<Case> cases{
        {ENOENT, "Die Datei wurde nicht gefunden"},
        {ENOTDIR, "Die Datei wurde nicht gefunden"},
        {EACCES, "Der Zugriff wurde verweigert"},
        {EPERM, "Der Zugriff wurde verweigert"},
        {ENOEXEC, "Die Datei ist kein ausführbares Programm"},
        {ENOMEM, "Nicht genügend Arbeitsspeicher"},
        {EIO, "Systemfehler 5"},
        {E2BIG, "Systemfehler 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(platform::startFailureReason(c.error), c.reason);
    }
}

} // namespace
