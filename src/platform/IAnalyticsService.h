#pragma once
// The analytics and attribution services as the game calls them: named
// events with text parameters, and milestones identified by a token. Calls
// are fire-and-forget: nothing is returned and nothing is waited for.
#include <string>
#include <utility>
#include <vector>

namespace letterfall {

using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  virtual void LogEvent(const std::string& name, const AnalyticsParams& params = {}) = 0;
  // An attribution milestone; the desktop records it as the event "attribution".
  virtual void TrackAttribution(const std::string& token) = 0;
};

}  // namespace letterfall
