#include "engine/Resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "engine/FileChecks.h"
#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::file_type TypeOf(mode_t mode) {
  if (S_ISDIR(mode)) return fs::file_type::directory;
  if (S_ISFIFO(mode)) return fs::file_type::fifo;
  if (S_ISCHR(mode)) return fs::file_type::character;
  if (S_ISBLK(mode)) return fs::file_type::block;
  if (S_ISSOCK(mode)) return fs::file_type::socket;
  return fs::file_type::unknown;
}

// Reads a whole regular file straight into the buffer that keeps it: sized
// from the open file, no stream buffer or copies on the way, and no look at
// the path before opening it (the open file says what it is). False when it is
// missing or unreadable; `why` then names what stands there instead of a
// regular file, if anything.
template <typename Buffer>
bool ReadWholeFile(const fs::path& path, Buffer& buffer, std::string& why) {
  // Non-blocking open: a FIFO put where a file belongs must not stall us, nor
  // a terminal become ours.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    why = WhyNotARegularFile(TypeOf(info.st_mode), path);
    ::close(fd);
    return false;
  }
  // One byte more than its size, and on until the end: a file that grew
  // meanwhile is read to its new end, one that shrank to its new size.
  buffer.resize(static_cast<size_t>(info.st_size) + 1);
  size_t got = 0;
  bool ok;
  for (;;) {
    if (got == buffer.size()) buffer.resize(buffer.size() * 2);
    const ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  buffer.resize(got);
  return ok;
}

template <typename Buffer>
std::optional<Buffer> ReadLogged(const fs::path& path) {
  Buffer buffer;
  std::string why;
  if (ReadWholeFile(path, buffer, why)) return buffer;
  if (!why.empty()) LogError("not reading " + path.filename().string() + ": " + why);
  return std::nullopt;
}

}  // namespace

Resources::Resources(fs::path root) : root_(std::move(root)) {}

fs::path Resources::Locate(const std::optional<fs::path>& explicitDir,
                           const fs::path& executablePath) {
  if (explicitDir) return *explicitDir;
  std::error_code ec;
  fs::path dir = fs::weakly_canonical(executablePath, ec).parent_path();
  for (int depth = 0; depth < 6 && !dir.empty(); ++depth) {
    if (fs::is_directory(dir / "assets", ec) && fs::exists(dir / "assets" / "settings.json", ec))
      return dir / "assets";
    // Installed: <prefix>/bin/letterfall beside <prefix>/share/letterfall.
    if (fs::exists(dir / "share" / "letterfall" / "settings.json", ec))
      return dir / "share" / "letterfall";
    if (dir == dir.parent_path()) break;
    dir = dir.parent_path();
  }
  return "assets";
}

bool Resources::IsSafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos)
    return false;
  // No ".." among the parts between slashes (read for every resource, so
  // without building a path).
  for (size_t start = 0; start <= name.size();) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<fs::path> Resources::Find(std::string_view name,
                                        std::initializer_list<std::string_view> extensions) const {
  std::error_code ec;
  for (std::string_view ext : extensions) {
    auto p = PathOf(name, ext);
    if (!p) return std::nullopt;
    if (fs::is_regular_file(*p, ec)) return p;
  }
  return std::nullopt;
}

std::optional<fs::path> Resources::PathOf(std::string_view name, std::string_view extension) const {
  if (!IsSafeName(name)) {
    LogError("refused resource name outside the resources folder: " + std::string(name));
    return std::nullopt;
  }
  return root_ / (std::string(name) + std::string(extension));
}

std::optional<fs::path> Resources::PathToRead(std::string_view name,
                                              std::string_view extension) const {
  auto p = PathOf(name, extension);
  std::error_code ec;
  if (p && fetcher_ && !fs::exists(*p, ec))
    fetcher_->Fetch(std::string(name) + std::string(extension));
  return p;
}

std::optional<std::string> Resources::ReadText(std::string_view name,
                                               std::string_view extension) const {
  auto p = PathToRead(name, extension);
  return p ? ReadLogged<std::string>(*p) : std::nullopt;
}

std::optional<std::vector<uint8_t>> Resources::ReadBytes(std::string_view name,
                                                         std::string_view extension) const {
  auto p = PathToRead(name, extension);
  return p ? ReadLogged<std::vector<uint8_t>>(*p) : std::nullopt;
}

std::vector<std::string> Resources::ListFolder(std::string_view folder,
                                               std::string_view extension) const {
  std::vector<std::string> names;
  if (!IsSafeName(folder)) return names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(root_ / std::string(folder), ec)) {
    if (entry.is_regular_file() && entry.path().extension() == extension)
      names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

fs::path DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return fs::path(xdg) / "letterfall";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "letterfall";
  return fs::path("letterfall-data");
}

std::optional<std::string> ReadFileText(const fs::path& path) {
  return ReadLogged<std::string>(path);
}

bool WriteFileAtomically(const fs::path& path, std::string_view content) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  // Sits beside the target, so the rename stays within one folder.
  fs::path temp = path;
  temp += ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) {
    LogError("cannot write " + path.filename().string());
    return false;
  }
  bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size();
  // Each call stands left of `&& ok` so that it runs even after a failure, and the file is closed
  // either way. The flush must precede fsync, which covers only what has left the stdio buffer.
  ok = std::fflush(f) == 0 && ok;
  ok = ::fsync(fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (ok) {
    // Reached only after every write step succeeded; until then the old file is untouched.
    fs::rename(temp, path, ec);
    ok = !ec;
  }
  if (!ok) {
    LogError("cannot write " + path.filename().string());
    fs::remove(temp, ec);
  }
  return ok;
}

}  // namespace engine
