/*
 * Replaces a file in one step by writing a sibling and renaming it over the target.
 */
#include "platform/TextFile.h"

#include <fstream>

namespace letterfall::platform {

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content) {
  std::error_code ec;
  // An error here is not examined, since a folder that is still missing makes the open below fail.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Flushing brings out write errors, such as a full disk, before the old file is replaced.
    if (!out.flush()) return false;
  }
  std::filesystem::rename(temporary, file, ec);
  if (!ec) return true;
  std::error_code ignored;
  std::filesystem::remove(temporary, ignored);
  return false;
}

}  // namespace letterfall::platform
