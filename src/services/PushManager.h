#pragma once
// PushManager: the cross-promotion strip as the completion screen and the
// bottom layout see it. Until the strip is built, Push() shows nothing and
// answers -1, and Pull() has nothing to hide. One instance for the run.
namespace letterfall {

class PushManager {
 public:
  static PushManager& Instance() {
    static PushManager instance;
    return instance;
  }
  // Number of tiles shown, or -1 when nothing is shown.
  int Push() {
    ++pushRequests;
    return -1;
  }
  void Pull() {}
  int pushRequests = 0;
};

}  // namespace letterfall
