/*
 * Turns each event into a JSON line and appends it to a file. LogEvent stamps the time and formats
 * through Line, and TrackAttribution goes the same way; Append then checks the path, rotates a
 * full file, opens, writes and closes. No descriptor is held between events, so a rotation never
 * leaves one pointing at the renamed file.
 */
#include "platform/JsonLinesAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "content/JsonWriter.h"
#include "engine/FileChecks.h"
#include "engine/Log.h"

namespace letterfall {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file,
                                       std::function<std::string()> now, uint64_t maxBytes)
    : file_(std::move(file)), now_(std::move(now)), maxBytes_(maxBytes) {}

std::string JsonLinesAnalytics::Line(const std::string& name, const AnalyticsParams& params,
                                     const std::string& time) {
  JsonWriter out;
  out.BeginObject().Field("name", name).Key("params").BeginObject();
  for (const auto& [key, value] : params) out.Field(key, value);
  out.EndObject().Field("time", time).EndObject();
  return out.Take() + "\n";
}

void JsonLinesAnalytics::LogEvent(const std::string& name, const AnalyticsParams& params) {
  Append(Line(name, params, now_ ? now_() : std::string()));
}

void JsonLinesAnalytics::TrackAttribution(const std::string& token) {
  LogEvent("attribution", {{"token", token}});
}

void JsonLinesAnalytics::Append(const std::string& line) {
  // Set when the path is not a regular file or cannot be opened, and never cleared, so the warning
  // appears once. A failed write doesn't set it: the next event tries again.
  if (failed_) return;
  std::string why;
  if (!engine::IsRegularFileOrMissing(file_, why)) {
    engine::LogWarning("analytics: " + file_.filename().string() + " is " + why +
                       "; events are not recorded");
    failed_ = true;
    return;
  }
  std::error_code error;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
  // A missing file sets the error, which skips the rotation. With a limit of 1000, a file of 950
  // bytes takes a line of 50 but is moved aside for one of 51. If the move fails, the line still
  // goes to the old file.
  const auto size = std::filesystem::file_size(file_, error);
  if (!error && size + line.size() > maxBytes_) {
    std::filesystem::path old = file_;
    old += ".1";
    std::filesystem::rename(file_, old, error);
    if (error) engine::LogWarning("analytics: could not rotate: " + error.message());
  }
  const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    engine::LogWarning("analytics: cannot open " + file_.filename().string() + ": " +
                       std::strerror(errno) + "; events are not recorded");
    failed_ = true;
    return;
  }
  // One write: an appended line is whole or absent, never cut by a kill.
  const ssize_t written = ::write(fd, line.data(), line.size());
  if (written != static_cast<ssize_t>(line.size())) {
    engine::LogWarning("analytics: could not append an event: " +
                       std::string(written < 0 ? std::strerror(errno) : "short write"));
    // A short write (full disk) leaves part of a line: cut it off again.
    struct stat info {};
    // If 30 bytes of an 80-byte line went in and the file is now 500 long, cutting to 470 restores
    // its former end. A negative result wrote nothing, so there is nothing to cut.
    if (written > 0 && ::fstat(fd, &info) == 0 && ::ftruncate(fd, info.st_size - written) != 0)
      engine::LogWarning("analytics: a cut line is left in " + file_.filename().string());
  }
  ::close(fd);
}

}  // namespace letterfall
