#pragma once
// FlurryReport: the cross-promotion's analytics, one event per tile shown,
// clicked or found installed, with the promoted package as "pkg", and a log
// line naming both. Sent through the registered FlurryManager (nothing is
// sent while there is none).
#include <string>
#include <string_view>

namespace letterfall {

class FlurryReport {
 public:
  enum Type { kShown = 0, kClicked = 1, kInstalled = 2 };

  // "PushShow", "PushClick", "PushInstalled"; "" for any other type.
  static std::string_view EventName(int type);
  // An unknown type is logged and sends nothing.
  static void PushStateReport(int type, const std::string& packageName);
};

}  // namespace letterfall
