#pragma once
// The unqualified name of a class ("ADClient" for letterfall::ADClient), for
// log texts that name a type.
#include <string>
#include <string_view>

namespace engine {

template <typename T>
std::string TypeName() {
  std::string_view text = __PRETTY_FUNCTION__;  // "... [with T = ns::Name; ...]"
  size_t start = text.find("T = ");
  if (start == std::string_view::npos) return "Unknown";
  start += 4;
  size_t end = text.find_first_of(";]", start);
  std::string_view name = text.substr(start, end - start);
  size_t template_start = name.find('<');
  std::string_view head = name.substr(0, template_start);
  size_t colon = head.rfind("::");
  if (colon != std::string_view::npos) name.remove_prefix(colon + 2);
  return std::string(name);
}

}  // namespace engine
