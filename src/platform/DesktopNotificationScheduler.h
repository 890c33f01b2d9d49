#pragma once
// The desktop stand-in for the phone's notification scheduler: the pending
// reminders are kept in "notifications.json" in the data folder (rewritten
// whole on every change, through a temporary file, so a crash never leaves
// half a file), each with its id, title, text, delay, the local time it is
// due, colour and icon. Cancel-all empties the list.
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/DateTime.h"
#include "platform/LocalNotificationScheduler.h"

namespace letterfall::platform {

class DesktopNotificationScheduler : public LocalNotificationScheduler {
 public:
  static constexpr const char* kFileName = "notifications.json";

  struct Pending {
    int id = 0;
    std::string title, text;
    double delaySeconds = 0;
    engine::DateTime dueAt;
    engine::Color color;
    int icon = 0;
  };

  DesktopNotificationScheduler(std::filesystem::path dataDir,
                               std::function<engine::DateTime()> now);

  int Schedule(double delaySeconds, const std::string& title, const std::string& text,
               engine::Color smallIconColor, int icon) override;
  void Cancel(int id) override;
  void CancelAll() override;

  const std::vector<Pending>& PendingNotifications() const { return pending_; }
  std::filesystem::path FilePath() const { return dataDir_ / kFileName; }

 private:
  void Save() const;

  std::filesystem::path dataDir_;
  std::function<engine::DateTime()> now_;
  std::vector<Pending> pending_;
  int nextId_ = 1;
};

}  // namespace letterfall::platform
