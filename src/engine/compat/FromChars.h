#pragma once
// Locale-independent number parsing: engine::FromChars is std::from_chars,
// except for floating point where the standard library lacks it (libc++ 13,
// the browser toolchain). There compat::ParseFloating answers as from_chars
// would, parsing with strtod on a bounded copy (our builds never change the
// "C" locale, so the decimal point is always '.').
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

namespace engine {

namespace compat {

template <typename T>
std::from_chars_result ParseFloating(const char* first, const char* last, T& value) {
  // from_chars takes no leading space or '+', and no hexadecimal in its
  // general format (it stops at the 'x' of "0x1"); strtod would take all three.
  const char* p = first;
  if (p != last && *p == '-') ++p;
  const bool digits = p != last && ((*p >= '0' && *p <= '9') || *p == '.');
  const bool word = p != last && (std::tolower(static_cast<unsigned char>(*p)) == 'i' ||
                                  std::tolower(static_cast<unsigned char>(*p)) == 'n');
  if (!digits && !word) return {first, std::errc::invalid_argument};
  if (digits) {
    for (const char* q = p; q != last; ++q)
      if (*q == 'x' || *q == 'X') {
        last = q;
        break;
      }
  }
  std::string copy(first, last);
  char* end = nullptr;
  // Parsed in T itself, so a text that rounds to T's largest value is no overflow.
  T parsed;
  if constexpr (std::is_same_v<T, float>)
    parsed = std::strtof(copy.c_str(), &end);
  else if constexpr (std::is_same_v<T, double>)
    parsed = std::strtod(copy.c_str(), &end);
  else
    parsed = std::strtold(copy.c_str(), &end);
  if (end == copy.c_str()) return {first, std::errc::invalid_argument};
  const char* stop = first + (end - copy.c_str());
  const bool infinite =
      parsed > std::numeric_limits<T>::max() || parsed < -std::numeric_limits<T>::max();
  if (infinite && !word) return {stop, std::errc::result_out_of_range};
  // A non-zero number that comes out as zero has underflowed.
  bool nonZero = false;
  for (const char* q = p; q != stop && *q != 'e' && *q != 'E'; ++q)
    nonZero |= *q >= '1' && *q <= '9';
  if (digits && nonZero && parsed == 0) return {stop, std::errc::result_out_of_range};
  value = parsed;
  return {stop, std::errc()};
}

}  // namespace compat

template <typename T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
#if defined(__cpp_lib_to_chars)
  return std::from_chars(first, last, value);
#else
  if constexpr (std::is_integral_v<T>)
    return std::from_chars(first, last, value);
  else
    return compat::ParseFloating(first, last, value);
#endif
}

}  // namespace engine
