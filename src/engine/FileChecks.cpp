#include "engine/FileChecks.h"

namespace engine {

namespace fs = std::filesystem;

bool IsRegularFileOrMissing(const fs::path& path, std::string& why) {
  std::error_code ec;
  fs::file_status status = fs::status(path, ec);
  switch (status.type()) {
    case fs::file_type::not_found:
    case fs::file_type::regular:
      return true;
    case fs::file_type::directory:
      why = "a folder stands at " + path.string();
      break;
    case fs::file_type::fifo:
      why = "a FIFO stands at " + path.string();
      break;
    case fs::file_type::character:
    case fs::file_type::block:
      why = "a device stands at " + path.string();
      break;
    case fs::file_type::socket:
      why = "a socket stands at " + path.string();
      break;
    default:
      why = path.string() + " cannot be examined" + (ec ? ": " + ec.message() : std::string());
      break;
  }
  return false;
}

}  // namespace engine
