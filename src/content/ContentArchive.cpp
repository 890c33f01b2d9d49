/*
 * Reads the archive's bytes anew on each call and hands them to DecryptLevelDataTool with the
 * password, keeping nothing between calls; a missing archive is logged as a warning and gives no
 * text.
 */
#include "content/ContentArchive.h"

#include "content/DecryptLevelDataTool.h"
#include "engine/Log.h"

namespace letterfall {

std::optional<std::string> ContentArchive::ReadEntry(std::string_view resourceName,
                                                     std::string_view entryName) const {
  auto bytes = resources_.ReadBytes(resourceName, ".zip");
  if (!bytes) {
    engine::LogWarning("archive not found: " + std::string(resourceName));
    return std::nullopt;
  }
  return DecryptLevelDataTool::DecryptFile(*bytes, entryName, password_);
}

bool ContentArchive::HasArchive(std::string_view resourceName) const {
  return resources_.Find(resourceName, {".zip"}).has_value();
}

}  // namespace letterfall
