/*
 * Converts between text and int64 with std::from_chars and std::to_string, and accepts a text only
 * when every character left after trimming was used.
 */
#include "progress/InvariantNumbers.h"

#include <charconv>

namespace letterfall {

namespace {
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
}  // namespace

bool InvariantNumbers::ParseInt64(std::string_view text, int64_t& out) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // from_chars takes a minus sign but no plus, so the plus is removed first; the inner check then
  // keeps "+-5" from passing as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  if (text.empty()) return false;
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

std::string InvariantNumbers::FormatInt64(int64_t value) { return std::to_string(value); }

}  // namespace letterfall
