#pragma once
// Reading and writing the numbers the progress keys keep as text, in the
// "en-US" form: plain decimal digits with an optional sign, no grouping.
// Surrounding blanks are allowed on reading, as the platform's parser does.
#include <cstdint>
#include <string>
#include <string_view>

namespace letterfall {

struct InvariantNumbers {
  // False (and `out` untouched) for anything but an integer in int64 range.
  static bool ParseInt64(std::string_view text, int64_t& out);
  static std::string FormatInt64(int64_t value);
};

}  // namespace letterfall
