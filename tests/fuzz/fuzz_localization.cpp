// Interface-text readers: the language folder list and one text file.
#include <cstdint>
#include <string_view>

#include "content/JsonFields.h"
#include "content/LanguageService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace letterfall;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    LanguageService::ParseLanguageConfig(text);
  } catch (const JsonFormatError&) {
  }
  // A separate try block, so that bytes rejected as a folder list still reach the text file reader
  // instead of ending the run there.
  try {
    LanguageService::ParseTextFile(text, "fuzz.json");
  } catch (const JsonFormatError&) {
  }
  return 0;
}
