#include "engine/readnumber.h"

#include <charconv>

#if !defined(__cpp_lib_to_chars)
#include <cstdlib>
#include <string>
#endif

namespace sumwick {

#if defined(__cpp_lib_to_chars)

void readNumber(std::string_view text, double &value)
{
    std::from_chars(text.data(), text.data() + text.size(), value);
}

#else

// The libc++ of LLVM 14, which Debian 12's emscripten 3.1.6 builds the web version with,
// reads no floating-point numbers with std::from_chars. Until emscripten's libc++ does
// (it then defines __cpp_lib_to_chars), strtod reads them, held to what from_chars
// takes: no blank, plus sign or hexadecimal prefix, and no infinity or NaN by name,
// which equal no result anyway. The C library of emscripten reads "." as the decimal
// point in every locale.
void readNumber(std::string_view text, double &value)
{
    const std::string_view digits = "0123456789.";
    const std::size_t end = text.find_first_not_of("0123456789.eE+-", 1);
    const std::string number(text.substr(0, end));
    if (number.empty() || (number[0] != '-' && digits.find(number[0]) == std::string_view::npos))
        return;
    char *parsed = nullptr;
    const double read = std::strtod(number.c_str(), &parsed);
    if (parsed != number.c_str())
        value = read;
}

#endif

} // namespace sumwick
