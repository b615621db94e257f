#include "profile_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Edits keep the index in step with the bytes instead of parsing again; after
// any series of edits the text must behave exactly as a fresh parse of its
// bytes does, for reads and for the next edit alike.
TEST(ProfileText, EditsAgreeWithAFreshParse) {
    const std::vector<std::string> sections{"A", "a", "Buttons", "Neu", "Leer", "Ende"};
    const std::vector<std::string> keys{"k", "K", "Text", "Link", "x"};
    const std::vector<std::string> values{
        "", "1", "\"zitiert\"", "  Blanks  ", "lang lang lang", "Zeile\r\nweiter"};
    std::mt19937 random;
    auto pick = [&](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };

    // Many short series, so that the first edits of the file's odd spots
    // (the last line without its end, the empty section) come in every order.
    for (unsigned series = 0; series < 60; ++series) {
        random.seed(series);
        profile::ProfileText edited("; Kopf\nk=0\r\n[A]\r\n  k = 1 \r\n;x=9\r\n\r\n[Leer]\n[a]\r\n"
                                    "k=2\r\n[Ende]\r\nText=t");
        for (int step = 0; step < 40; ++step) {
            const std::string section = pick(sections), key = pick(keys), value = pick(values);
            profile::ProfileText reparsed(edited.bytes());
            edited.setValue(section, key, value);
            reparsed.setValue(section, key, value);
            ASSERT_EQ(edited.bytes(), reparsed.bytes()) << "series " << series << ", step " << step;

            const profile::ProfileText fresh(edited.bytes());
            for (const auto& s : sections)
                for (const auto& k : keys)
                    ASSERT_EQ(edited.value(s, k), fresh.value(s, k))
                        << "series " << series << ", step " << step << ", [" << s << "] " << k;
        }
    }
}

} // namespace
