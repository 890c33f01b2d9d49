/*
 * Fills numbered placeholders in a text: "COLLECT {0}" with "25" gives "COLLECT 25".
 */
#include "progression/ProgressionContext.h"

#include "engine/Palette.h"

namespace letterfall {

std::string FormatText(std::string pattern, const std::string& a, const std::string& b,
                       const std::string& c) {
  const std::string* values[] = {&a, &b, &c};
  for (int i = 0; i < 3; ++i) {
    std::string tag = "{" + std::to_string(i) + "}";
    // The search resumes behind the inserted value, so a value that contains its own tag cannot
    // loop for ever.
    for (size_t at = pattern.find(tag); at != std::string::npos;
         at = pattern.find(tag, at + values[i]->size())) {
      pattern.replace(at, tag.size(), *values[i]);
    }
  }
  return pattern;
}

}  // namespace letterfall
