#pragma once

#include <string_view>

namespace sumwick {

// Reads the decimal number at the start of `text` into `value`, as std::from_chars
// does; where no number starts there, `value` stays as it was.
void readNumber(std::string_view text, double &value);

} // namespace sumwick
