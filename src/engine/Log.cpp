/*
 * Formats each line once and passes it to stderr, the file, a short in-memory history and the
 * observers, each with its own condition. All calls work on one process-wide state under its
 * mutex, which is released before observers run. Until a file has been opened for the first time,
 * lines also collect in a backlog that SetFile writes out.
 */
#include "engine/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

#include "engine/FileChecks.h"

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::FILE* file = nullptr;
#ifdef NDEBUG
  LogLevel minimum = LogLevel::Info;
#else
  LogLevel minimum = LogLevel::Debug;
#endif
  bool echo = true;
  LogLevel stderrMinimum = LogLevel::Warning;
  // Until a file is first set, what it would have had.
  bool fileEverSet = false;
  // Capped like `recent`: after 250 early lines the file starts with the 51st.
  std::deque<std::string> beforeFile;
  std::deque<std::string> recent;
  std::map<int, Log::Observer> observers;
  // Ids are not reused after a removal, so a stale id cannot remove a newer observer.
  int nextObserver = 1;
};

LogState& State() {
  // Built on first use, so static initialisers in other source files can log too.
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  // Reached only by a value outside the enum.
  return "info";
}

constexpr size_t kRecentCapacity = 200;

}  // namespace

void Log::SetFile(const std::filesystem::path& path) {
  LogState& s = State();
  // Opening a FIFO for writing blocks until someone reads it.
  std::string why;
  bool usable = path.empty() || IsRegularFileOrMissing(path, why);
  {
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    // Append mode keeps the existing contents. When the open fails, the file stays null and an
    // unwritten backlog is kept for a later SetFile.
    s.file = path.empty() || !usable ? nullptr : std::fopen(path.c_str(), "a");
    if (s.file && !s.fileEverSet) {
      for (const std::string& line : s.beforeFile) std::fprintf(s.file, "%s\n", line.c_str());
      std::fflush(s.file);
    }
    if (s.file) {
      s.fileEverSet = true;
      s.beforeFile.clear();
    }
  }
  // Write locks the same non-recursive mutex, so this has to come after the block above has
  // released it.
  if (!usable) Write(LogLevel::Warning, "not logging to a file: " + why);
}

void Log::SetMinimumLevel(LogLevel level) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.minimum = level;
}

void Log::SetEchoToStderr(bool echo) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

void Log::SetStderrMinimumLevel(LogLevel level) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.stderrMinimum = level;
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  std::map<int, Observer> observers;
  std::string line;
  {
    std::lock_guard lock(s.mutex);
    // A line dropped here reaches neither the history nor the observers, whatever the stderr
    // level.
    if (level < s.minimum) return;
    line = std::string("[") + LevelName(level) + "] " + std::string(text);
    if (s.echo && level >= s.stderrMinimum) std::fprintf(stderr, "%s\n", line.c_str());
    if (s.file) {
      std::fprintf(s.file, "%s\n", line.c_str());
      // Flushed per line, so lines already written survive a crash of the process.
      std::fflush(s.file);
    } else if (!s.fileEverSet) {
      s.beforeFile.push_back(line);
      if (s.beforeFile.size() > kRecentCapacity) s.beforeFile.pop_front();
    }
    s.recent.push_back(line);
    if (s.recent.size() > kRecentCapacity) s.recent.pop_front();
    // Being a copy, this round still calls an observer that another one removes meanwhile.
    observers = s.observers;
  }
  // Outside the lock, so an observer may log or remove itself.
  for (auto& [id, observer] : observers) observer(level, line);
}

std::deque<std::string> Log::RecentLines(size_t count) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Clamped so the iterator below cannot move before begin(): asking for 500 with 200 held returns
  // 200.
  size_t n = std::min(count, s.recent.size());
  return std::deque<std::string>(s.recent.end() - static_cast<long>(n), s.recent.end());
}

int Log::AddObserver(Observer observer) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  int id = s.nextObserver++;
  s.observers[id] = std::move(observer);
  return id;
}

void Log::RemoveObserver(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.observers.erase(id);
}

}  // namespace engine
