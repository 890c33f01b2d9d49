#pragma once
// Locale-independent number parsing. std::from_chars for floating point is
// missing from libc++ 13 (the browser toolchain); there the decimal text is
// parsed by strtod on a bounded copy, which in our builds always runs in the
// "C" locale (nothing calls setlocale).
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

namespace engine {

template <typename T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
  if constexpr (std::is_integral_v<T>) {
    return std::from_chars(first, last, value);
  } else {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    // from_chars accepts no leading space, no '+', no hexadecimal, no inf/nan words.
    const char* p = first;
    if (p != last && *p == '-') ++p;
    if (p == last || !((*p >= '0' && *p <= '9') || *p == '.'))
      return {first, std::errc::invalid_argument};
    for (const char* q = p; q != last; ++q)
      if (*q == 'x' || *q == 'X') {
        last = q;
        break;
      }
    std::string copy(first, last);
    char* end = nullptr;
    double parsed = std::strtod(copy.c_str(), &end);
    if (end == copy.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - copy.c_str());
    if (parsed > static_cast<double>(std::numeric_limits<T>::max()) ||
        parsed < -static_cast<double>(std::numeric_limits<T>::max()))
      return {stop, std::errc::result_out_of_range};
    value = static_cast<T>(parsed);
    return {stop, std::errc()};
#endif
  }
}

}  // namespace engine
