#pragma once
// GUIDateTime: the new-day test that triggers the daily gift. Until the
// daily gift is built no day counts as new, so no gift popup is due.
namespace letterfall {

class GUIDateTime {
 public:
  static GUIDateTime& Instance() {
    static GUIDateTime instance;
    return instance;
  }
  bool isNewDay = false;
};

}  // namespace letterfall
