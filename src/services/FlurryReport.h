#pragma once
// FlurryReport: the cross-promotion's analytics, one event per tile shown,
// clicked or found installed, with the promoted package as "pkg", and a log
// line naming both, sent through the catalogue it is handed; Follow sends
// the reports a cross-promotion announces.
#include <string>
#include <string_view>

namespace letterfall {

class FlurryManager;
class PushManager;

class FlurryReport {
 public:
  enum Type { kShown = 0, kClicked = 1, kInstalled = 2 };

  // "PushShow", "PushClick", "PushInstalled"; "" for any other type.
  static std::string_view EventName(int type);
  // An unknown type is logged and sends nothing.
  static void PushStateReport(FlurryManager& analytics, int type, const std::string& packageName);
  // Sends each of `promotion`'s reports to `analytics` while both stand.
  static void Follow(PushManager& promotion, FlurryManager& analytics);
};

}  // namespace letterfall
