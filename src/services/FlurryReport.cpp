/*
 * Turns the cross-promotion's numbered state reports into named analytics events. Follow
 * subscribes to the manager's signal, and each report then runs through PushStateReport, which
 * maps the number with EventName, logs it and sends it. An empty name is the mark for an unknown
 * number and stops the report there.
 */
#include "services/FlurryReport.h"

#include "engine/Log.h"
#include "services/FlurryManager.h"
#include "services/PushManager.h"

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

void FlurryReport::PushStateReport(FlurryManager& analytics, int type,
                                   const std::string& packageName) {
  const std::string name(EventName(type));
  if (name.empty()) {
    engine::LogWarning("cross-promotion: no report of type " + std::to_string(type));
    return;
  }
  engine::LogInfo("cross-promotion: " + name + " " + packageName);
  analytics.Send(name, {{"pkg", packageName}});
}

void FlurryReport::Follow(PushManager& promotion, FlurryManager& analytics) {
  // The subscription goes with the manager's signal; the catalogue may go first.
  engine::NodeRef<FlurryManager> catalogue(&analytics);
  promotion.StateReports()
      .Connect([catalogue](int type, const std::string& package) {
        // The weak reference is looked up again for each report; once the catalogue is gone,
        // reports are dropped.
        if (FlurryManager* live = catalogue.Get()) PushStateReport(*live, type, package);
      })
      .Release();
}

}  // namespace letterfall
