#include "content/ContentArchive.h"

#include "content/DecryptLevelDataTool.h"
#include "engine/Log.h"

namespace letterfall {

std::optional<std::string> ContentArchive::ReadEntry(std::string_view resourceName,
                                                     std::string_view entryName) const {
  auto bytes = resources_.ReadBytes(resourceName, ".zip");
  // A build that ships each entry as an archive of its own (the browser's,
  // which downloads a language's entries only for a player of it):
  // "Data/levels_word/en_levels.txt.zip".
  if (!bytes) bytes = resources_.ReadBytes(EntryArchive(resourceName, entryName), ".zip");
  if (!bytes) {
    engine::LogWarning("archive not found: " + std::string(resourceName));
    return std::nullopt;
  }
  return DecryptLevelDataTool::DecryptFile(*bytes, entryName, password_);
}

std::string ContentArchive::EntryArchive(std::string_view resourceName,
                                         std::string_view entryName) {
  return std::string(resourceName) + "/" + std::string(entryName);
}

bool ContentArchive::HasArchive(std::string_view resourceName) const {
  return resources_.Find(resourceName, {".zip"}).has_value();
}

}  // namespace letterfall
