/*
 * Decides from a path's file type whether it may be opened, and words the reason when it may not.
 * IsRegularFileOrMissing queries the type and WhyNotARegularFile turns it into a message, an empty
 * one meaning no objection.
 */
#include "engine/FileChecks.h"

namespace engine {

namespace fs = std::filesystem;

bool IsRegularFileOrMissing(const fs::path& path, std::string& why) {
  std::error_code ec;
  fs::file_status status = fs::status(path, ec);
  // Tests the type rather than ec, because a missing file may set ec too, yet its type is
  // not_found and it must pass.
  if (status.type() == fs::file_type::none || status.type() == fs::file_type::unknown) {
    why = path.string() + " cannot be examined" + (ec ? ": " + ec.message() : std::string());
    return false;
  }
  why = WhyNotARegularFile(status.type(), path);
  return why.empty();
}

std::string WhyNotARegularFile(fs::file_type type, const fs::path& path) {
  switch (type) {
    case fs::file_type::not_found:
    case fs::file_type::regular:
      return {};
    case fs::file_type::directory:
      return "a folder stands at " + path.string();
    case fs::file_type::fifo:
      return "a FIFO stands at " + path.string();
    case fs::file_type::character:
    case fs::file_type::block:
      return "a device stands at " + path.string();
    case fs::file_type::socket:
      return "a socket stands at " + path.string();
    default:
      return path.string() + " cannot be examined";
  }
}

}  // namespace engine
