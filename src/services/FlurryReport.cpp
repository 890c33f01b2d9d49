#include "services/FlurryReport.h"

#include "engine/Log.h"
#include "services/FlurryManager.h"

namespace letterfall {

std::string_view FlurryReport::EventName(int type) {
  switch (type) {
    case kShown:
      return "PushShow";
    case kClicked:
      return "PushClick";
    case kInstalled:
      return "PushInstalled";
    default:
      return "";
  }
}

void FlurryReport::PushStateReport(int type, const std::string& packageName) {
  const std::string name(EventName(type));
  if (name.empty()) {
    engine::LogWarning("cross-promotion: no report of type " + std::to_string(type));
    return;
  }
  engine::LogInfo("cross-promotion: " + name + " " + packageName);
  if (FlurryManager* analytics = FlurryManager::Instance)
    analytics->Send(name, {{"pkg", packageName}});
}

}  // namespace letterfall
