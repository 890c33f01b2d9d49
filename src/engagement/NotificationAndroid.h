#pragma once
// NotificationAndroid: clears every notification through the system's
// notification manager (on the phone, those already shown too); logs
// "notifyManager not get" when there is none, and the game goes on.
// Plain object; the manager is the platform's.
#include "platform/LocalNotificationScheduler.h"

namespace letterfall {

class NotificationAndroid {
 public:
  explicit NotificationAndroid(platform::LocalNotificationScheduler* manager) : manager_(manager) {}
  platform::LocalNotificationScheduler* GetNotificationManager() const { return manager_; }
  void CancelAll();

 private:
  platform::LocalNotificationScheduler* manager_;
};

}  // namespace letterfall
