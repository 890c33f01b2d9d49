#pragma once
// The phone's local-notification scheduler as the game sees it: schedule a
// reminder after a delay (title, text, small-icon colour, icon number),
// answered with its id; cancel one by id; cancel all. Icon numbers: 0 bell,
// 1 clock, 2 event, 3 heart, 4 message, 5 star.
#include <string>

#include "engine/Color.h"

namespace letterfall::platform {

class LocalNotificationScheduler {
 public:
  virtual ~LocalNotificationScheduler() = default;
  virtual int Schedule(double delaySeconds, const std::string& title, const std::string& text,
                       engine::Color smallIconColor, int icon) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace letterfall::platform
