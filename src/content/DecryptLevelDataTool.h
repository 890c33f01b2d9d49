#pragma once
// Reads one named entry of a password-protected ZIP archive (traditional
// PKWARE encryption) held in memory. Stateless; shared by the level, chapter,
// special-word and bonus-word stores.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace letterfall {

class DecryptLevelDataTool {
 public:
  // Far above any entry we ship; an entry that inflates beyond it is damaged or hostile.
  static constexpr size_t kMaxEntryBytes = size_t{64} << 20;

  // The text of the first entry named exactly `entryName`, or nothing when no
  // entry has that name. Any failure (not an archive, wrong password, damaged
  // data, an entry larger than `maxBytes`) throws ContentReadError with the cause.
  // The entry header's size is never trusted: bytes are counted as they inflate.
  static std::optional<std::string> DecryptFile(std::span<const uint8_t> archive,
                                                std::string_view entryName,
                                                std::string_view password,
                                                size_t maxBytes = kMaxEntryBytes);
};

}  // namespace letterfall
