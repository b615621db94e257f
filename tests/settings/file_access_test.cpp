#include "settings/profile.h"

#include "support/fake_services.h"
#include "support/file_bytes.h"
#include "support/other_user.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

// A shell command's status and what it printed.
struct Command {
    int status;
    std::string output;
};

Command run(const std::string& command) {
    Command result{-1, {}};
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        result.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Everything that says who may do what with the settings file: owner,
// group and mode, the access control list as getfacl shows it (effective
// rights included), and every extended attribute.
std::string accessOf(const FakeServices& fake) {
    struct stat st {};
    if (stat(fake.settingsFile().c_str(), &st) != 0)
        return "missing";
    const std::string in = "cd '" + fake.programDir() + "' && ";
    return std::to_string(st.st_uid) + ":" + std::to_string(st.st_gid) + " " +
           std::to_string(st.st_mode & 07777) + "\n" + run(in + "getfacl -c lanyx.Ini").output +
           run(in + "getfattr -d -m - lanyx.Ini").output;
}

void write(const FakeServices& fake, const std::string& value) {
    settings::Changes changes;
    changes.set("A", "k", value);
    settings::commit(fake.settingsFile(), changes);
}

struct AccessCase {
    const char* name;
    // Run in the program folder before the file is written.
    const char* setUp;
};

// What the user gave the file besides its mode stays with it through every
// replace, and nothing that the folder gives new files is added.
TEST(FileAccess, AReplaceKeepsTheFilesAccessAndAttributes) {
    const AccessCase cases[] = {
        {"a named user's entry and the mask",
         "chmod 600 lanyx.Ini && setfacl -m u:65534:rw-,g::r--,m::rw- lanyx.Ini"},
        {"a narrow mask over wider entries", "setfacl -m u:65534:rwx,g::rw-,m::r-- lanyx.Ini"},
        {"extended attributes",
         "setfattr -n user.herkunft -v Windows lanyx.Ini && setfattr -n user.leer lanyx.Ini"},
        {"attributes and entries together",
         "setfacl -m u:65534:r-- lanyx.Ini && setfattr -n user.x -v 0xff00ff lanyx.Ini"},
        {"no entries in a folder whose default gives some",
         "chmod 600 lanyx.Ini && setfacl -d -m u:65534:rw-,m::rw- . && setfacl -b lanyx.Ini"},
        {"no entries where the folder's default gives a named user all",
         "setfacl -d -m u:65534:rwx . && chmod 640 lanyx.Ini"},
    };
    for (const AccessCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServices fake;
        fake.writeSettings("[A]\r\nk=1\r\n");
        const Command setUp = run("cd '" + fake.programDir() + "' && " + c.setUp);
        ASSERT_NE(setUp.status, 127) << "setfacl and setfattr come with the packages acl and attr";
        if (setUp.status != 0)
            GTEST_SKIP() << "this file system takes no ACLs or user attributes: " << setUp.output;
        const std::string before = accessOf(fake);

        write(fake, "2");
        write(fake, "3");

        EXPECT_EQ(accessOf(fake), before);
        EXPECT_EQ(fake.settingsText(), "[A]\r\nk=3\r\n");
    }
}

// Another user who may change the file through its access control list
// cannot keep its owner or group: the new file is theirs, and its group,
// now their own, gets no more than everyone else had.
TEST(FileAccess, AWriterWhoCannotKeepTheGroupWidensNothing) {
    const auto other = otherUser();
    if (!other)
        GTEST_SKIP() << "needs root and the user lanyxother (the fixture other_user makes it)";
    FakeServices fake;
    fake.writeSettings("[A]\r\nk=1\r\n");
    const std::string user = std::to_string(other->uid);
    const Command setUp =
        run("cd '" + fake.programDir() + "' && chmod 640 lanyx.Ini && setfacl -m u:" + user +
            ":rwx . && setfacl -m u:" + user + ":rw- lanyx.Ini");
    if (setUp.status != 0)
        GTEST_SKIP() << "this file system takes no ACLs: " << setUp.output;

    EXPECT_EQ(runAsOtherUser(*other,
                             [&] {
                                 write(fake, "2");
                                 return 0;
                             }),
              0);

    struct stat st {};
    ASSERT_EQ(stat(fake.settingsFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, other->uid);
    EXPECT_EQ(st.st_gid, other->gid);
    EXPECT_EQ(st.st_mode & 077, 0u) << "group and others had no rights";
    EXPECT_EQ(fake.settingsText(), "[A]\r\nk=2\r\n");
}

} // namespace
