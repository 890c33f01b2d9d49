// Stored hint letters: the words text and the positions text come from the
// store, whatever it holds. Input: the two texts separated by a NUL byte.
// Decoding never yields a position outside the bounds it promises.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "play/HintWordPieces.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using letterfall::HintWordPieces;
  std::string input(reinterpret_cast<const char*>(data), size);
  size_t split = input.find('\0');
  std::string words = input.substr(0, split);
  std::string positions = split == std::string::npos ? std::string() : input.substr(split + 1);
  for (const auto& entry : HintWordPieces::Decode(words, positions)) {
    for (int p : entry.positions)
      if (p < 0 || p > HintWordPieces::kMaxPosition) std::abort();
  }
  return 0;
}
