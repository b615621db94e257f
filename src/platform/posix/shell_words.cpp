#include "platform/posix/shell_words.h"

namespace platform {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// Whether a backslash inside double quotes escapes c; before any other
// character it stands for itself.
bool escapesInDoubleQuotes(char c) {
    return c == '$' || c == '`' || c == '"' || c == '\\';
}

// Whether splitWords gives c a meaning of its own outside quotes.
bool isSpecial(char c) {
    return isBlank(c) || c == '\\' || c == '\'' || c == '"';
}

} // namespace

std::optional<std::vector<std::string>> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    // Quotes make a word even when nothing stands between them.
    bool inWord = false;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i++];
        if (isBlank(c)) {
            if (inWord)
                words.push_back(std::move(word));
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == '\\') {
            word += i < line.size() ? line[i++] : '\\';
        } else if (c == '\'') {
            const std::size_t end = line.find('\'', i);
            if (end == std::string::npos)
                return std::nullopt;
            word.append(line, i, end - i);
            i = end + 1;
        } else if (c == '"') {
            for (;;) {
                if (i == line.size())
                    return std::nullopt;
                const char q = line[i++];
                if (q == '"')
                    break;
                if (q == '\\' && i < line.size() && escapesInDoubleQuotes(line[i]))
                    word += line[i++];
                else
                    word += q;
            }
        } else {
            word += c;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

std::string escapeWord(const std::string& word) {
    if (word.empty())
        return "''";
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        // The settings file drops blanks at the end of a value, and with
        // them a blank escaped there; quotes keep it.
        if (i + 1 == word.size() && isBlank(c)) {
            out += '\'';
            out += c;
            out += '\'';
        } else {
            if (isSpecial(c))
                out += '\\';
            out += c;
        }
    }
    return out;
}

} // namespace platform
