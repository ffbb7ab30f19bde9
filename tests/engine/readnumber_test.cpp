#include "engine/readnumber.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

using sumwick::readNumber;

namespace {

struct Reading
{
    std::string_view text;
    std::optional<double> number; // none where the value must stay as it was
};

// What std::from_chars reads, which the web build's own reading must match.
constexpr Reading readings[] = {
    {"10", 10}, {"-3", -3},  {"0", 0},    {"12.5", 12.5}, {"1e2", 100}, {"12abc", 12},
    {"7/", 7},  {"0x10", 0}, {".5", 0.5}, {"5-", 5},      {"", {}},     {" 1", {}},
    {"+1", {}}, {"-", {}},   {"abc", {}}, {"/", {}},
};

} // namespace

TEST(ReadNumber, ReadsAsFromCharsDoes)
{
    for (const Reading &reading : readings) {
        double value = -1234.0;
        readNumber(reading.text, value);
        EXPECT_EQ(value, reading.number.value_or(-1234.0)) << '"' << reading.text << '"';
    }
}
