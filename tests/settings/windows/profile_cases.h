#pragma once

#include <QString>

#include <filesystem>
#include <string>
#include <vector>

// Settings files and writes to make on them, both here and through the
// Windows profile functions.

struct ValueWrite {
    std::string section;
    std::string key;
    QString value;
};

struct ProfileCase {
    std::string name;
    std::string bytes;
    std::vector<ValueWrite> writes;
};

// The hand-made files: every form that Windows reads otherwise than a
// plain file, and the forms that both read alike and must stay so.
std::vector<ProfileCase> handMadeCases();

// count files made of the shapes people's files take, in every form.
std::vector<ProfileCase> generatedCases(int count);

// The inputs that the fuzz target starts from and once failed on.
std::vector<ProfileCase> fuzzCases();

// The bytes of the file at path; empty when there is none.
std::string fileBytes(const std::filesystem::path& path);
