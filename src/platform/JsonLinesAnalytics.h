#pragma once
// The desktop's analytics service: every event is one JSON line appended to
// a file in the data folder, {"name": …, "params": {text: text}, "time":
// ISO 8601}; attribution milestones are lines named "attribution" with their
// token in params. Each line goes to the file in one append, so a killed
// process leaves whole lines only. Past `maxBytes` the file is moved to
// "<name>.1" (replacing the older one) and a new one starts, so the record
// stays small enough to read. A file that cannot be written is logged once
// and the events are dropped: analytics never stops the game. Main thread.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/IAnalyticsService.h"

namespace letterfall {

class JsonLinesAnalytics : public IAnalyticsService {
 public:
  static constexpr uint64_t kDefaultMaxBytes = 1024 * 1024;

  // `now` gives the local time as "YYYY-MM-DDTHH:MM:SS".
  JsonLinesAnalytics(std::filesystem::path file, std::function<std::string()> now,
                     uint64_t maxBytes = kDefaultMaxBytes);

  void LogEvent(const std::string& name, const AnalyticsParams& params = {}) override;
  void TrackAttribution(const std::string& token) override;

  static std::string Line(const std::string& name, const AnalyticsParams& params,
                          const std::string& time);
  const std::filesystem::path& File() const { return file_; }

 private:
  void Append(const std::string& line);

  std::filesystem::path file_;
  std::function<std::string()> now_;
  uint64_t maxBytes_;
  bool failed_ = false;
};

}  // namespace letterfall
