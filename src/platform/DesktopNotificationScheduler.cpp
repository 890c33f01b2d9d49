/*
 * Keeps the list of pending reminders in memory and mirrors it to a JSON file; nothing here shows
 * a notification. Schedule and Cancel change the list and then call Save, which renders all of it
 * through Quoted and Number, so the file needs no patching. A failed save is only logged: the list
 * keeps the change, and the next successful save writes it.
 */
#include "platform/DesktopNotificationScheduler.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "platform/TextFile.h"

namespace letterfall::platform {

namespace {

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
          out += buffer;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string Number(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  return buffer;
}

}  // namespace

DesktopNotificationScheduler::DesktopNotificationScheduler(std::filesystem::path dataDir,
                                                           std::function<engine::DateTime()> now)
    : dataDir_(std::move(dataDir)), now_(std::move(now)) {}

int DesktopNotificationScheduler::Schedule(double delaySeconds, const std::string& title,
                                           const std::string& text, engine::Color smallIconColor,
                                           int icon) {
  // A negative delay counts as due now. The due time has whole seconds while the delay keeps its
  // fraction: 90.4 is due 90 seconds from now but is saved as 90.400. Without a clock function the
  // system's local time is used.
  Pending item;
  item.id = nextId_++;
  item.title = title;
  item.text = text;
  item.delaySeconds = std::max(0.0, delaySeconds);
  engine::DateTime now = now_ ? now_() : engine::LocalClock::SystemNow();
  item.dueAt = now.AddSeconds(static_cast<int64_t>(std::llround(item.delaySeconds)));
  item.color = smallIconColor;
  item.icon = icon;
  pending_.push_back(item);
  Save();
  return item.id;
}

void DesktopNotificationScheduler::Cancel(int id) {
  auto gone = std::remove_if(pending_.begin(), pending_.end(),
                             [id](const Pending& item) { return item.id == id; });
  // An unknown or already cancelled id leaves the file untouched.
  if (gone == pending_.end()) return;
  pending_.erase(gone, pending_.end());
  Save();
}

void DesktopNotificationScheduler::CancelAll() {
  pending_.clear();
  // Saves even when the list was already empty, so entries left in the file by an earlier run go
  // too.
  Save();
}

void DesktopNotificationScheduler::Save() const {
  std::string json = "{\"notifications\": [";
  for (size_t i = 0; i < pending_.size(); ++i) {
    const Pending& item = pending_[i];
    json += i ? ",\n  " : "\n  ";
    json += "{\"id\": " + std::to_string(item.id) + ", \"title\": " + Quoted(item.title) +
            ", \"text\": " + Quoted(item.text) +
            ", \"delay_seconds\": " + Number(item.delaySeconds) +
            ", \"due\": " + Quoted(item.dueAt.ToIsoString()) + ", \"color\": [" +
            Number(item.color.r) + ", " + Number(item.color.g) + ", " + Number(item.color.b) +
            "], \"icon\": " + std::to_string(item.icon) + "}";
  }
  json += pending_.empty() ? "]}\n" : "\n]}\n";
  if (!WriteFileAtomically(FilePath(), json))
    engine::LogWarning("notifications: cannot write " + FilePath().filename().string());
}

}  // namespace letterfall::platform
