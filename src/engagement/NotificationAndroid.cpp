/*
 * Tests the borrowed manager pointer before forwarding the cancel, so constructing with null is
 * allowed.
 */
#include "engagement/NotificationAndroid.h"

#include "engine/Log.h"

namespace letterfall {

void NotificationAndroid::CancelAll() {
  if (!manager_) {
    engine::LogWarning("notifyManager not get");
    return;
  }
  manager_->CancelAll();
}

}  // namespace letterfall
