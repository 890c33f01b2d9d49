#pragma once
// Diagnostics in English, to "log.txt" in the data folder, and the warnings
// and errors also to stderr (a desktop start stays quiet in the terminal).
// Lines written before the file is set go to it once it is.
// Log texts are for developers only and never shown to the player.
// The last lines are kept in memory for the script driver's `dump`.
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// Process-wide sink. Thread-safe: worker threads may log.
class Log {
 public:
  // Also append every line to this file (created if missing). Empty path: stderr only.
  static void SetFile(const std::filesystem::path& path);
  // Lines below this level are dropped (default Info; Debug in debug builds).
  static void SetMinimumLevel(LogLevel level);
  // When false, nothing goes to stderr (tests that provoke errors on purpose).
  static void SetEchoToStderr(bool echo);
  // Lines below this level stay out of stderr (default Warning).
  static void SetStderrMinimumLevel(LogLevel level);
  static void Write(LogLevel level, std::string_view text);
  // The most recent lines, oldest first, formatted as written.
  static std::deque<std::string> RecentLines(size_t count = 50);
  // Observers see every line written at or above the minimum level (tests).
  using Observer = std::function<void(LogLevel, const std::string&)>;
  static int AddObserver(Observer observer);
  static void RemoveObserver(int id);
};

inline void LogDebug(std::string_view text) { Log::Write(LogLevel::Debug, text); }
inline void LogInfo(std::string_view text) { Log::Write(LogLevel::Info, text); }
inline void LogWarning(std::string_view text) { Log::Write(LogLevel::Warning, text); }
inline void LogError(std::string_view text) { Log::Write(LogLevel::Error, text); }

}  // namespace engine
