#pragma once
// The game's persistent KeyValueStore: one SQLite file, "<data>/prefs.sqlite3",
// with one table of (key, kind, value) rows. Owns its connection and cached
// statements; used from the main thread only.
//
// Durability: every setter outside a batch is its own committed transaction
// before it returns; the writes of a batch (KeyValueStore::Batch) are one
// transaction committed when the outermost batch ends.
// The file uses a WAL journal with synchronous=NORMAL: a commit is complete once
// its frames are written into the WAL through the kernel, so killing the process
// at any instant loses nothing that was acknowledged (the kernel still holds and
// later writes those pages). Only a power cut can drop the last commits, and even
// then the file stays consistent. FULL would add an fsync per write, which costs
// milliseconds and buys nothing against the failure we care about (the game
// being killed by the OS or the player).
//
// The WAL is checkpointed every few dozen pages and cut back to a small size,
// so a long session does not grow it without bound.
//
// Failures never reach the caller:
// - Every row is read into memory when the file is opened, and reads answer
//   from there: a file that cannot be read at open is never taken for an empty
//   one (it is read-only or in memory for the session, and never written), and
//   one that becomes unreadable later (a nearly full disk) cannot make stored
//   progress look absent.
// - A file that is not a database, has another schema or fails its quick check
//   at open is moved aside as "prefs.sqlite3.damaged-<time>" (with its -wal and
//   -shm), logged, and a fresh file is started. So is a FIFO or device standing
//   at the path, which is never opened (that would block or read garbage).
// - Rows that break the table's rules (a kind outside int/float/text, a value
//   of another storage type than its kind) are logged and read as absent; the
//   rest of the file stays in use.
// - A file that can be read but not written (read-only folder or disk) is used
//   read-only: the session sees its progress, CanSave() is false and writes
//   live in memory only.
// - If no file can be opened at all, the store runs in memory for the session.
// - A commit that fails at run time (disk full, file locked by another program)
//   is logged once; its values are kept in an in-memory overlay so the session
//   reads back what it wrote, and each later commit saves the whole overlay in
//   one transaction, so the file only ever moves between whole steps.
// - If the file is deleted or replaced under the running game, it is rebuilt at
//   its path from the open connection before the next write.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Signal.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore final : public KeyValueStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";

  struct Options {
    // How long a write waits for another program's lock before it counts as failed.
    int busyTimeoutMs = 1000;
  };

  // Opens or creates the store in `dataFolder` (created if missing).
  explicit SqliteStore(const std::filesystem::path& dataFolder);
  SqliteStore(const std::filesystem::path& dataFolder, Options options);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;

  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

  using Value = std::variant<int, float, std::string>;
  // One change of a commit: the key's new value, or nullopt when it was deleted.
  struct CommittedChange {
    std::string key;
    std::optional<Value> value;
  };
  // Told after each commit that reached the file: `cleared` when it began by
  // deleting every key. For diagnostics (the commit trace of the kill tests).
  using CommitObserver =
      std::function<void(bool cleared, const std::vector<CommittedChange>& changes)>;
  void SetCommitObserver(CommitObserver observer) { commitObserver_ = std::move(observer); }

  const std::filesystem::path& FilePath() const { return path_; }
  // False when the store fell back to memory because no file could be opened.
  bool IsPersistent() const { return persistent_; }
  // False when writes cannot reach the file (memory fallback or read-only file).
  bool CanSave() const { return persistent_ && !readOnly_; }
  // Why CanSave() is false, in words for the player ("the disk is full").
  const std::string& SaveProblem() const { return saveProblem_; }
  // Raised when a commit fails after earlier ones worked (the disk filled up,
  // another program holds the file): the session's values are kept in memory.
  Sink<void()> SaveFailed() { return saveFailed_.AsSink(); }
  // True while some values live only in the in-memory overlay.
  bool HasUnsavedValues() const { return depth_ == 0 && (!overlay_.empty() || overlayCleared_); }

 protected:
  void BeginBatch() override { ++depth_; }
  void EndBatch() override;

 private:
  enum class OpenResult { Ok, Damaged, Failed };

  OpenResult OpenAt(const std::filesystem::path& path, std::string& error);
  // Opens an existing file that cannot be written, without changing it.
  bool OpenReadOnly(std::string& error);
  // Opens the file (a damaged one is moved aside first); on failure logs why
  // and falls back to memory. `verb` names the attempt in the log.
  bool OpenFile(const char* verb);
  bool PrepareStatements();
  void CloseConnection();
  void MoveDamagedFileAside(const std::string& reason);
  void OpenInMemory();
  void RebuildIfFileMoved();

  std::optional<Value> Read(std::string_view key) const;
  // Loads every row into rows_; SQLITE_DONE, or the error that stopped it.
  int LoadRows();
  // Records one change (nullopt deletes) and commits it unless a batch is open.
  void Change(std::string_view key, const std::optional<Value>& value);
  void Commit();
  // One statement inside the commit's transaction; false when SQLite refused it.
  bool Store(std::string_view key, const std::optional<Value>& value);
  // Saves the overlay into the file as one transaction; on failure nothing of
  // it reaches the file and the overlay is kept.
  bool FlushOverlay();
  void NoteBadRow(std::string_view key, std::string_view why) const;
  // The value when it is of kind T; else null (and logged when it is of another kind).
  template <typename T>
  const T* ValueAs(std::string_view key, const std::optional<Value>& value) const;
  void NoteWriteResult(bool ok);

  std::filesystem::path path_;
  Options options_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  bool persistent_ = false;
  bool readOnly_ = false;
  int depth_ = 0;

  // Changes not yet in the file: those of the open batch and those whose
  // commit failed. The latest value per key, or nullopt for a delete.
  // `overlayCleared_` means a DeleteAll is pending, so the file's rows no
  // longer count until it is saved.
  std::map<std::string, std::optional<Value>, std::less<>> overlay_;
  bool overlayCleared_ = false;
  bool writeFailing_ = false;
  // What the file holds: loaded whole when it is opened and kept up to date by
  // each commit, so reads never touch the file. A file that stops being
  // readable later (a full disk cannot grow the WAL index) thus never makes a
  // stored key look absent, and defaults never replace stored progress.
  // A row that breaks the table's rules has no value and says why.
  struct Row {
    std::optional<Value> value;
    std::string bad;
  };
  std::map<std::string, Row, std::less<>> rows_;
  mutable std::set<std::string, std::less<>> badRowsLogged_;
  CommitObserver commitObserver_;
  std::string saveProblem_;
  Signal<void()> saveFailed_;
};

}  // namespace engine
