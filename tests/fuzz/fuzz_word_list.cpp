// Word-list encoding of the progress store (found words, bonus words, hint
// words): any stored text decodes, and decoding then encoding gives the text back.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "progress/GameData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using letterfall::GameData;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto words = GameData::stringToList(text);
  if (GameData::arrayToString(words) != text) std::abort();
  return 0;
}
