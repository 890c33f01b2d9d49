// Meanings file reader and the numbered description of every word.
#include <cstdint>
#include <string_view>

#include "content/JsonFields.h"
#include "content/WordMeaningsTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace letterfall;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // Only a JsonFormatError counts as a refusal; any other exception escapes and ends the run as a
  // crash.
  try {
    auto table = WordMeaningsTable::Parse(text);
    for (const auto& entry : table.AllWordDictionary()) {
      const auto* meanings = table.Find(entry.word);
      // Find may return null, so only a found entry is described.
      if (meanings) meanings->Description();
    }
  } catch (const JsonFormatError&) {
  }
  return 0;
}
