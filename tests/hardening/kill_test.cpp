#include "support/fake_services.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int Entries = 3000;
constexpr int Rounds = 30;

// A settings file of count entries that holds entry number i of the list
// entries in section "Button_" i: text "Eintrag N", link "eintrag_N.exe"
// and colour N for entry N. Writes replace values in place, so the file
// after a delete or move is again of this form.
std::string entriesFile(int count, const std::vector<int>& entries) {
    std::string text = "[Buttons]\r\nAnzahl=" + std::to_string(count) + "\r\n";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string n = std::to_string(entries[i]);
        text += "[Button_" + std::to_string(i + 1) + "]\r\nText=Eintrag " + n +
                "\r\nLink=eintrag_" + n + ".exe\r\nColor=" + n + "\r\n";
    }
    return text;
}

std::vector<int> numbers(int from, int to) {
    std::vector<int> list;
    for (int n = from; n <= to; ++n)
        list.push_back(n);
    return list;
}

// The helper click_operation, running on the settings file in folder.
class Instance {
public:
    Instance(const std::string& folder, int row, const char* operation) {
        int input[2];
        int output[2];
        if (pipe(input) != 0 || pipe(output) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            close(input[1]);
            close(output[0]);
            const std::string rowText = std::to_string(row);
            execl(CLICK_OPERATION, CLICK_OPERATION, folder.c_str(), rowText.c_str(), operation,
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        input_ = input[1];
        output_ = fdopen(output[0], "r");
    }
    ~Instance() {
        kill();
        if (output_)
            fclose(output_);
        if (input_ >= 0)
            close(input_);
    }
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    // The next line the instance prints, without its end; empty once it has
    // ended.
    std::string nextLine() {
        char line[64];
        if (!output_ || !fgets(line, sizeof line, output_))
            return {};
        std::string text(line);
        if (text.ends_with('\n'))
            text.pop_back();
        return text;
    }

    void go() { std::ignore = ::write(input_, "los\n", 4); }

    // Ends it at once, as a crash, a logout or a power cut would.
    void kill() {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    FILE* output_ = nullptr;
};

struct Case {
    const char* name;
    const char* operation;
    int row;
    std::string after;
};

// A delete of the first of some thousands of entries, and a move, each
// killed at moments spread over its run and a little beyond: the file is
// each time exactly as before the click or exactly as after it.
TEST(KilledOperation, LeavesTheFileAsBeforeOrAsAfter) {
    std::vector<int> afterDelete = numbers(2, Entries);
    afterDelete.push_back(Entries);
    std::vector<int> afterMove = numbers(1, Entries);
    std::swap(afterMove[0], afterMove[1]);
    const Case cases[] = {
        {"delete of the first entry", "delete", 0, entriesFile(Entries - 1, afterDelete)},
        {"move of the first entry down", "down", 0, entriesFile(Entries, afterMove)},
    };
    const std::string before = entriesFile(Entries, numbers(1, Entries));
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServices fake;

        // How long the click takes here, from the word to go to its end.
        fake.writeSettings(before);
        std::chrono::steady_clock::duration run{};
        {
            Instance instance(fake.programDir(), c.row, c.operation);
            ASSERT_EQ(instance.nextLine(), "bereit");
            const auto start = std::chrono::steady_clock::now();
            instance.go();
            ASSERT_EQ(instance.nextLine(), "fertig");
            run = std::chrono::steady_clock::now() - start;
        }
        ASSERT_EQ(fileBytes(fake.settingsFile()), c.after);

        int asBefore = 0;
        int asAfter = 0;
        for (int round = 0; round < Rounds; ++round) {
            fake.writeSettings(before);
            Instance instance(fake.programDir(), c.row, c.operation);
            ASSERT_EQ(instance.nextLine(), "bereit");
            // One moment in each of Rounds equal slots of 1.25 runs.
            const double slot = std::uniform_real_distribution<double>(0, 1)(random);
            const auto delay = std::chrono::duration_cast<std::chrono::microseconds>(
                run * 1.25 * (round + slot) / Rounds);
            instance.go();
            std::this_thread::sleep_for(delay);
            instance.kill();

            const std::string bytes = fileBytes(fake.settingsFile());
            asBefore += bytes == before;
            asAfter += bytes == c.after;
            ASSERT_TRUE(bytes == before || bytes == c.after)
                << "seed " << seed << ", round " << round << ", killed after " << delay.count()
                << " µs of a run of "
                << std::chrono::duration_cast<std::chrono::microseconds>(run).count()
                << " µs; the file holds " << bytes.size() << " bytes";
        }
        std::cout << c.name << ": run of "
                  << std::chrono::duration_cast<std::chrono::microseconds>(run).count()
                  << " µs, killed " << asBefore << " times before, " << asAfter << " times after\n";
    }
}

} // namespace
