/*
 * Turns the commits reported by the store's observer, and the script lines passed to Mark, into
 * lines of JSON appended to one file. The descriptor doubles as the on/off switch: it stays -1
 * when the variable is unset or empty or the file cannot be opened, and then Mark and the
 * destructor do nothing.
 */
#include "app/tools/StoreTrace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>

#include "content/JsonWriter.h"
#include "engine/FileChecks.h"
#include "engine/Log.h"

namespace letterfall::app {

StoreTrace::StoreTrace(engine::SqliteStore& store) : store_(store) {
  const char* path = std::getenv(kVariable);
  if (!path || !*path) return;
  if (std::string why; !engine::IsRegularFileOrMissing(path, why)) {
    engine::LogWarning(std::string("store trace not written: ") + why);
    return;
  }
  // O_APPEND keeps what earlier runs wrote, so a restarted game continues the same trace.
  fd_ = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    engine::LogWarning(std::string("store trace not written: cannot open ") + path);
    return;
  }
  store_.SetCommitObserver([this](bool cleared, const auto& changes) {
    const std::string line = FormatCommit(cleared, changes);
    if (::write(fd_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
      engine::LogWarning("store trace: a line was not written");
  });
}

void StoreTrace::Mark(int line) {
  if (fd_ < 0) return;
  const std::string text = "{\"mark\":" + std::to_string(line) + "}\n";
  if (::write(fd_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
    engine::LogWarning("store trace: a mark was not written");
}

StoreTrace::~StoreTrace() {
  if (fd_ < 0) return;
  // The observer captures this and writes to fd_, so it is removed before the descriptor is
  // closed.
  store_.SetCommitObserver(nullptr);
  ::close(fd_);
}

std::string StoreTrace::FormatCommit(
    bool cleared, const std::vector<engine::SqliteStore::CommittedChange>& changes) {
  JsonWriter json;
  json.BeginObject().Key("cleared").Bool(cleared).Key("set").BeginObject();
  for (const auto& change : changes) {
    // A change without a value is a deletion; the second pass below lists its key under "deleted".
    if (!change.value) continue;
    json.Key(change.key);
    if (const int* i = std::get_if<int>(&*change.value)) {
      json.Int(*i);
    } else if (const float* f = std::get_if<float>(&*change.value)) {
      // JSON has no literal for NaN or the infinities, so they are written as strings.
      if (std::isfinite(*f))
        json.Number(*f);
      else
        json.String(std::isnan(*f) ? "NaN" : (*f > 0 ? "Infinity" : "-Infinity"));
    } else {
      json.String(std::get<std::string>(*change.value));
    }
  }
  json.EndObject().Key("deleted").BeginArray();
  for (const auto& change : changes)
    if (!change.value) json.String(change.key);
  json.EndArray().EndObject();
  return json.Take() + "\n";
}

}  // namespace letterfall::app
