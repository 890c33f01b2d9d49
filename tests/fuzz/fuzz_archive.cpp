// Archive reader: any bytes must end in text, nothing, or the reader's error.
#include <cstdint>
#include <span>

#include "content/ContentReadError.h"
#include "content/DecryptLevelDataTool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace letterfall;
  std::span<const uint8_t> bytes(data, size);
  // A small cap keeps each run quick; the cap logic is the same at any size.
  for (const char* name : {"en_levels.txt", "chapters_en.json"}) {
    try {
      DecryptLevelDataTool::DecryptFile(bytes, name, "7590317246qx", size_t{4} << 20);
    } catch (const ContentReadError&) {
    }
  }
  return 0;
}
