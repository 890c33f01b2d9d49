// Remote configuration reader.
#include <cstdint>
#include <string_view>

#include "content/JsonFields.h"
#include "services/ConfigClass.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace letterfall;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    auto config = ConfigClass::Parse(text);
    // Update may be absent, so it is tested first. The text found is dropped: only a crash or
    // another exception type counts.
    if (config.Update) config.Update->Popup.Title.getValue(LanguageType::DA);
  } catch (const JsonFormatError&) {
  }
  return 0;
}
