/*
 * Keeps typed values under text keys in one SQLite table and mirrors the whole table in memory.
 * Opening sorts the file into usable, damaged or failed, falls back to read-only and then to
 * memory, and loads the rows. Reads look in the overlay of pending changes first and in the loaded
 * rows second. A setter records its change in the overlay and commits at once unless a batch is
 * open; a commit writes the overlay in one transaction, folds it into the loaded rows and empties
 * it. A failed commit leaves the overlay alone, so the next one tries everything again.
 */
#include "engine/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <ctime>
#include <fstream>
#include <limits>
#include <vector>

#include "engine/FileChecks.h"
#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The value column has no declared type, so SQLite stores an integer, real or text just as it was
// bound. HasExpectedColumns must change together with this text, or a file created here would be
// moved aside as damaged at its next opening.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN "
    "('int','float','text')), value NOT NULL);";

// SQLite turns a NaN into NULL, which the table refuses; a NaN float is kept as this text.
constexpr std::string_view kNaNText = "NaN";

// Keeps the WAL small: checkpoint after this many pages, and cut the file back
// to this size afterwards (a level's steps are a few dozen pages).
constexpr int kCheckpointPages = 64;
constexpr int kWalSizeLimit = 256 * 1024;

// A quick check line about rows that break the table's rules, not about the
// file's structure: those rows are read as absent and the file stays in use.
bool IsRowRuleViolation(std::string_view line) {
  // Position 0 makes rfind test only the start of the line. A line that matches neither text
  // counts as structural damage and gets the file moved aside.
  return line.rfind("CHECK constraint failed in prefs", 0) == 0 ||
         line.rfind("NULL value in prefs.", 0) == 0;
}

// "file:" URI of a path, for opening with URI parameters.
std::string FileUri(const fs::path& path) {
  static const char* kHex = "0123456789ABCDEF";
  std::string uri = "file:";
  // The bytes are taken as unsigned because isalnum needs a non-negative value and the shifts
  // below index kHex; a UTF-8 byte above 127 could otherwise be negative.
  for (unsigned char c : path.string()) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      // Escaping keeps a '?' or '#' in a folder name from ending the path part of the URI. A
      // space, 0x20, gives kHex[2] and kHex[0], so "%20".
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri;
}

bool IsDamageCode(int rc) {
  // Extended codes keep the primary code in their low eight bits: SQLITE_CORRUPT_INDEX is 779, or
  // 3 * 256 + 11, and 11 is SQLITE_CORRUPT.
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Statement that finalizes itself, for the one-off queries of opening.
class OneOff {
 public:
  OneOff(sqlite3* db, const char* sql) : rc_(sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)) {}
  ~OneOff() { sqlite3_finalize(stmt_); }
  OneOff(const OneOff&) = delete;
  OneOff& operator=(const OneOff&) = delete;
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step() {
    // A failed prepare comes out as the result of the first step, so callers have a single code to
    // check.
    if (rc_ != SQLITE_OK) return rc_;
    return sqlite3_step(stmt_);
  }
  std::string Text(int column) const {
    const unsigned char* t = sqlite3_column_text(stmt_, column);
    // SQLite answers a null pointer for an SQL NULL, from which a std::string must not be built.
    return t ? reinterpret_cast<const char*>(t) : "";
  }
  int Int(int column) const { return sqlite3_column_int(stmt_, column); }
  sqlite3_stmt* Statement() const { return stmt_; }

 private:
  // Must stay declared before rc_: members are initialized in this order, and the prepare that
  // fills stmt_ runs in the initializer of rc_. The other way round, nullptr would overwrite the
  // statement.
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

std::string Describe(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  if (db) {
    const char* message = sqlite3_errmsg(db);
    // The connection's message is often more precise than the generic text of the code; it is
    // added only when the two differ.
    if (message && text != message) text += std::string(" (") + message + ")";
  }
  return text;
}

// The layout our table must have: name, declared type, NOT NULL, primary key.
bool HasExpectedColumns(sqlite3* db) {
  struct Column {
    const char* name;
    const char* type;
    int pk;
  };
  static const Column expected[] = {{"key", "TEXT", 1}, {"kind", "TEXT", 0}, {"value", "", 0}};
  OneOff info(db, "PRAGMA table_info(prefs)");
  size_t i = 0;
  for (int rc = info.Step(); rc == SQLITE_ROW; rc = info.Step(), ++i) {
    if (i >= std::size(expected)) return false;
    // table_info gives the name, type, NOT NULL flag and primary key position in columns 1, 2, 3
    // and 5. The position is 1 for our key and 0 for a column outside the primary key.
    if (info.Text(1) != expected[i].name || info.Text(2) != expected[i].type || info.Int(3) != 1 ||
        info.Int(5) != expected[i].pk)
      return false;
  }
  // Catches a table with too few columns; a missing table gives no rows and ends here with i at 0.
  return i == std::size(expected);
}

// Checked before SQLite reads the file, which would otherwise reset a journal
// it cannot use and so change the evidence we keep of the damage.
bool LooksLikeDatabase(const fs::path& path) {
  static constexpr char kMagic[16] = "SQLite format 3";  // with its terminating zero
  std::error_code ec;
  // A missing or empty file passes because SQLite makes a new database of it, and ":memory:" names
  // no file.
  if (path == ":memory:" || !fs::exists(path, ec) || fs::file_size(path, ec) == 0) return true;
  std::ifstream in(path, std::ios::binary);
  char header[16] = {};
  in.read(header, sizeof header);
  // A file shorter than 16 bytes fails on the count, before its header is compared.
  return in.gcount() == sizeof header && std::equal(header, header + 16, kMagic);
}

std::string TimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Runs one prepared statement to its end; true when it completed.
bool Run(sqlite3_stmt* stmt) {
  if (!stmt) return false;
  int rc = sqlite3_step(stmt);
  // The step's result is already saved. Without the reset, SQLite would refuse to bind new values
  // to the statement.
  sqlite3_reset(stmt);
  // Store binds pointers to the caller's memory without copying, so they must not stay bound after
  // this run.
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE;
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  return fs::path(path.string() + std::string(suffix));
}

}  // namespace

SqliteStore::SqliteStore(const fs::path& dataFolder) : SqliteStore(dataFolder, Options{}) {}

SqliteStore::SqliteStore(const fs::path& dataFolder, Options options)
    : path_(dataFolder / kFileName), options_(options) {
  std::error_code ec;
  // An error here is not handled on the spot: opening the file then fails too, and OpenFile logs
  // that and falls back.
  fs::create_directories(dataFolder, ec);
  persistent_ = OpenFile("open");
}

bool SqliteStore::OpenFile(const char* verb) {
  std::string error;
  OpenResult result = OpenResult::Damaged;
  // A FIFO or device at the path (or at its journal's) would block or feed us
  // garbage: it is never opened, only moved aside like a damaged file.
  if (!IsRegularFileOrMissing(path_, error) ||
      !IsRegularFileOrMissing(WithSuffix(path_, "-wal"), error) ||
      !IsRegularFileOrMissing(WithSuffix(path_, "-shm"), error))
    result = OpenResult::Damaged;
  else
    result = OpenAt(path_, error);
  if (result == OpenResult::Damaged) {
    // The failed attempt may have left a connection open; it must be gone before the file is
    // renamed and before OpenAt overwrites db_.
    CloseConnection();
    MoveDamagedFileAside(error);
    // With the damaged file out of the way this creates a new one. There is one retry only: if the
    // move failed and the file is still refused, control goes on to the read-only attempt.
    result = OpenAt(path_, error);
  }
  if (result == OpenResult::Ok) return true;
  CloseConnection();
  std::error_code ec;
  std::string readError;
  if (fs::is_regular_file(path_, ec) && OpenReadOnly(readError)) {
    LogError(std::string("store: cannot ") + verb + " " + path_.string() + " for writing: " +
             error + "; reading it as it is, but progress of this session cannot be saved");
    // Makes FlushOverlay refuse every write. With writeFailing_ also set, NoteWriteResult neither
    // logs nor raises SaveFailed for those refusals.
    readOnly_ = true;
    writeFailing_ = true;  // already said
    saveProblem_ = error.find("full") != std::string::npos ? "the disk is full"
                                                           : "the data folder is read-only";
    return true;
  }
  CloseConnection();
  LogError(std::string("store: cannot ") + verb + " " + path_.string() + ": " + error +
           "; progress is kept in memory for this session only");
  saveProblem_ = fs::exists(path_, ec) ? "the saved progress cannot be read"
                                       : "the data folder cannot be used";
  OpenInMemory();
  return false;
}

bool SqliteStore::OpenReadOnly(std::string& error) {
  // Reading the WAL needs its shared-memory file; where that cannot be made,
  // the file is read as immutable (its last clean state).
  for (const char* parameters : {"?mode=ro", "?mode=ro&immutable=1"}) {
    // Closes what the previous attempt left open, since each `continue` below leaves its
    // connection behind.
    CloseConnection();
    std::string uri = FileUri(path_) + parameters;
    int rc = sqlite3_open_v2(uri.c_str(), &db_,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
      error = Describe(db_, rc);
      continue;
    }
    sqlite3_extended_result_codes(db_, 1);
    // Opening alone does not read the file, so a real query is needed to show whether its contents
    // can be reached.
    OneOff check(db_, "SELECT count(*) FROM prefs");
    rc = check.Step();
    if (rc != SQLITE_ROW || !HasExpectedColumns(db_)) {
      error = rc == SQLITE_ROW ? "the prefs table has another layout" : Describe(db_, rc);
      continue;
    }
    // The write statements can be compiled on a read-only connection; FlushOverlay returns before
    // it runs them.
    if (!PrepareStatements()) {
      error = Describe(db_, sqlite3_errcode(db_));
      continue;
    }
    rc = LoadRows();
    if (rc == SQLITE_DONE) return true;
    error = Describe(db_, rc);
  }
  CloseConnection();
  return false;
}

SqliteStore::~SqliteStore() { CloseConnection(); }

SqliteStore::OpenResult SqliteStore::OpenAt(const fs::path& path, std::string& error) {
  if (!LooksLikeDatabase(path)) {
    error = "not an SQLite database";
    return OpenResult::Damaged;
  }
  int rc =
      sqlite3_open_v2(path.c_str(), &db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    error = Describe(db_, rc);
    return OpenResult::Failed;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, options_.busyTimeoutMs);

  {
    OneOff check(db_, "PRAGMA quick_check");
    int ruleViolations = 0;
    // quick_check gives either the one row "ok" or a row per problem. The first structural problem
    // ends the opening, while rows that break the rules are only counted.
    for (rc = check.Step(); rc == SQLITE_ROW; rc = check.Step()) {
      std::string line = check.Text(0);
      if (line == "ok") continue;
      if (!IsRowRuleViolation(line)) {
        error = "quick check failed: " + line;
        return OpenResult::Damaged;
      }
      ++ruleViolations;
    }
    if (rc != SQLITE_DONE) {
      error = Describe(db_, rc);
      // Here and below, Damaged gets the file moved aside while Failed leaves it in place. A lock
      // held by another program or a read error must therefore not count as damage.
      return IsDamageCode(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
    if (ruleViolations > 0)
      LogWarning("store: " + std::to_string(ruleViolations) +
                 " rows break the table's rules (kind or value); they read as absent");
  }

  bool hasPrefs = false;
  // Tells a new database from a foreign one: no tables at all means prefs may be created, while a
  // file with a single table "notes" is refused.
  int tables = 0;
  {
    OneOff list(db_, "SELECT name FROM sqlite_master WHERE type = 'table'");
    for (rc = list.Step(); rc == SQLITE_ROW; rc = list.Step()) {
      ++tables;
      if (list.Text(0) == "prefs") hasPrefs = true;
    }
    if (rc != SQLITE_DONE) {
      error = Describe(db_, rc);
      return IsDamageCode(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
  }
  if (hasPrefs && !HasExpectedColumns(db_)) {
    error = "the prefs table has another layout";
    return OpenResult::Damaged;
  }
  if (!hasPrefs && tables > 0) {
    error = "another program's database (no prefs table)";
    return OpenResult::Damaged;
  }
  // Only now that the file is known to be ours may it be changed.
  {
    OneOff journal(db_, "PRAGMA journal_mode=WAL");
    rc = journal.Step();
    if (rc != SQLITE_ROW) {
      error = Describe(db_, rc);
      return IsDamageCode(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
    std::string mode = journal.Text(0);
    if (mode != "wal" && mode != "memory")
      LogWarning("store: WAL journal unavailable, using " + mode);
  }
  // SQLite does not store these settings in the file, so each new connection has to set them.
  std::string tuning =
      "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=" + std::to_string(kCheckpointPages) +
      "; PRAGMA journal_size_limit=" + std::to_string(kWalSizeLimit) + ";";
  rc = sqlite3_exec(db_, tuning.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    error = Describe(db_, rc);
    return IsDamageCode(rc) ? OpenResult::Damaged : OpenResult::Failed;
  }
  if (!hasPrefs) {
    rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      error = Describe(db_, rc);
      return IsDamageCode(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
  }
  if (!PrepareStatements()) {
    error = Describe(db_, sqlite3_errcode(db_));
    return OpenResult::Failed;
  }
  // Runs last, when the table surely exists; a new one gives no rows and SQLITE_DONE at once.
  rc = LoadRows();
  if (rc != SQLITE_DONE) {
    error = Describe(db_, rc);
    return IsDamageCode(rc) ? OpenResult::Damaged : OpenResult::Failed;
  }
  return OpenResult::Ok;
}

bool SqliteStore::PrepareStatements() {
  struct Entry {
    sqlite3_stmt** stmt;
    const char* sql;
  };
  const Entry entries[] = {
      {&upsert_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"},
      {&delete_, "DELETE FROM prefs WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM prefs"},
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
  };
  for (const Entry& e : entries) {
    // On failure the statements already prepared stay set, and the caller's CloseConnection
    // finalizes them.
    if (sqlite3_prepare_v3(db_, e.sql, -1, SQLITE_PREPARE_PERSISTENT, e.stmt, nullptr) != SQLITE_OK)
      return false;
  }
  return true;
}

void SqliteStore::CloseConnection() {
  for (sqlite3_stmt** stmt : {&upsert_, &delete_, &deleteAll_, &begin_, &commit_, &rollback_}) {
    // Statements go before the connection, because sqlite3_close_v2 keeps a connection alive while
    // any are left. Finalizing a null pointer does nothing, so closing twice works.
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void SqliteStore::MoveDamagedFileAside(const std::string& reason) {
  std::string base = path_.string() + ".damaged-" + TimeStamp();
  fs::path target = base;
  std::error_code ec;
  // The time stamp counts whole seconds, so a second file within the same second gets "-2" and a
  // third "-3".
  for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
  fs::rename(path_, target, ec);
  if (ec) {
    LogError("store: " + path_.string() + " is damaged (" + reason +
             ") and cannot be moved aside: " + ec.message());
    // The journal files stay where they are too, next to the file they belong to.
    return;
  }
  // The journal files belong to the damaged file; keep them beside it so it can be inspected.
  for (const char* suffix : {"-wal", "-shm"}) {
    // SQLite finds a journal by the database's name plus the suffix, so "prefs.sqlite3-wal" has to
    // become "prefs.sqlite3.damaged-<time>-wal".
    fs::path from = WithSuffix(path_, suffix);
    if (fs::exists(from, ec)) fs::rename(from, WithSuffix(target, suffix), ec);
  }
  LogError("store: " + path_.string() + " is damaged (" + reason + "); moved it to " +
           target.filename().string() + " and started a fresh store");
}

void SqliteStore::OpenInMemory() {
  std::string error;
  persistent_ = false;
  if (OpenAt(":memory:", error) != OpenResult::Ok) {
    // Not even memory: every value lives in the overlay.
    LogError("store: cannot open an in-memory database: " + error);
    // Leaves begin_ null, so FlushOverlay reports failure and the overlay is never emptied.
    CloseConnection();
  }
}

void SqliteStore::RebuildIfFileMoved() {
  if (!persistent_ || !db_) return;
  int moved = 0;
  // An error from the query counts as "not moved", so the store is rebuilt only on a clear answer.
  if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || !moved)
    return;
  LogError("store: " + path_.string() + " was deleted or replaced while running; rebuilding it");

  // What the vanished file held; OpenFile loads the new file's rows in its place.
  std::map<std::string, std::optional<Value>, std::less<>> kept;
  // Copies the values out before OpenFile, whose LoadRows clears rows_. Rows without a usable
  // value are not carried over.
  for (auto& [key, row] : rows_)
    if (row.value) kept.emplace(key, row.value);
  CloseConnection();
  // Journal files left at the path belong to the vanished file, not to a new one.
  std::error_code ec;
  // If another file already stands at the path, the journals may be its own and are left alone.
  if (!fs::exists(path_, ec)) {
    fs::remove(WithSuffix(path_, "-wal"), ec);
    fs::remove(WithSuffix(path_, "-shm"), ec);
  }
  // The result can be ignored: persistent_ is true on entry, and OpenInMemory sets it to false if
  // no file can be opened.
  OpenFile("recreate");
  // Whatever the connection is now, the session's values go back in through the overlay.
  for (auto& [key, value] : kept)
    if (!overlay_.count(key)) overlay_.emplace(key, std::move(value));
}

std::optional<SqliteStore::Value> SqliteStore::Read(std::string_view key) const {
  // A pending delete is an entry without a value, so returning it as it is hides the key's row in
  // rows_.
  if (auto it = overlay_.find(key); it != overlay_.end()) return it->second;
  // After a pending DeleteAll only the overlay counts, though rows_ stays filled until the commit
  // succeeds.
  if (overlayCleared_) return std::nullopt;
  auto it = rows_.find(key);
  if (it == rows_.end()) return std::nullopt;
  if (!it->second.value) NoteBadRow(key, it->second.bad);
  return it->second.value;
}

int SqliteStore::LoadRows() {
  rows_.clear();
  OneOff all(db_, "SELECT key, kind, value FROM prefs");
  int rc = all.Step();
  for (; rc == SQLITE_ROW; rc = all.Step()) {
    sqlite3_stmt* row = all.Statement();
    // The length comes from SQLite rather than from a terminating zero, so text with a zero byte
    // inside is kept whole.
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)),
                    sqlite3_column_bytes(row, 0));
    std::string_view kind(reinterpret_cast<const char*>(sqlite3_column_text(row, 1)),
                          sqlite3_column_bytes(row, 1));
    // Asked before the value is read, because reading a column as another type can convert it and
    // make the type unreliable.
    const int type = sqlite3_column_type(row, 2);
    Row& entry = rows_[key];
    if (kind == "int" && type == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(row, 2);
      // 3000000000 becomes 2147483647; a plain cast would turn it into an unrelated number.
      const int used = static_cast<int>(std::clamp<sqlite3_int64>(v, INT_MIN, INT_MAX));
      if (used != v)
        LogWarning("store: key '" + key + "' holds " + std::to_string(v) +
                   ", beyond an int's range; read as " + std::to_string(used));
      entry.value = used;
    } else if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
      const double v = sqlite3_column_double(row, 2);
      constexpr double kMax = std::numeric_limits<float>::max();
      // An infinity becomes the largest float of its sign, and 1e39 is cut to about 3.4e38.
      const double used = std::isfinite(v) ? std::clamp(v, -kMax, kMax) : (v < 0 ? -kMax : kMax);
      // Compares before the cast to float, so the ordinary rounding of a value such as 0.1 is not
      // logged.
      if (used != v) {
        char text[96];
        std::snprintf(text, sizeof text, "%g, beyond a float's range; read as %g", v, used);
        LogWarning("store: key '" + key + "' holds " + text);
      }
      entry.value = static_cast<float>(used);
    } else if (kind == "float" && type == SQLITE_TEXT &&
               std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(row, 2)),
                                sqlite3_column_bytes(row, 2)) == kNaNText) {
      entry.value = std::numeric_limits<float>::quiet_NaN();
    } else if (kind == "text" && type == SQLITE_TEXT) {
      entry.value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, 2)),
                                sqlite3_column_bytes(row, 2));
    } else {
      // Ordered by SQLite's type codes, 1 for integer to 5 for null. Text under kind "int" is
      // noted as "kind 'int' with a value of type text".
      static const char* kTypeNames[] = {"?", "integer", "real", "text", "blob", "null"};
      entry.bad = "kind '" + std::string(kind) + "' with a value of type " +
                  kTypeNames[std::clamp(type, 0, 5)];
    }
  }
  // Half a table would make the rows not reached look absent, so a failed load keeps none.
  if (rc != SQLITE_DONE) rows_.clear();
  return rc;
}

void SqliteStore::NoteBadRow(std::string_view key, std::string_view why) const {
  // One log line per key for the life of the store, shared by broken rows and reads of the wrong
  // kind; a later write of the key does not reset it.
  if (badRowsLogged_.count(key)) return;
  badRowsLogged_.emplace(key);
  LogWarning("store: key '" + std::string(key) + "' holds " + std::string(why) +
             "; the default is used until the game writes it again");
}

namespace {
// The names follow the order of the alternatives in Value and must change with it.
const char* KindName(size_t index) {
  static const char* kNames[] = {"an int", "a float", "a text"};
  return kNames[index < 3 ? index : 2];
}
}  // namespace

template <typename T>
const T* SqliteStore::ValueAs(std::string_view key, const std::optional<Value>& value) const {
  if (!value) return nullptr;
  // Kinds are never converted: after SetInt of 5, GetFloat answers its default and not 5.0. The
  // pointer leads into `value`, so it lasts only as long as the caller's copy.
  if (const T* v = std::get_if<T>(&*value)) return v;
  // The caller's default, as the platform store answers; said once, since
  // the next write of the key replaces what was there.
  NoteBadRow(key, std::string(KindName(value->index())) + " value, read as " +
                      KindName(Value(T{}).index()));
  return nullptr;
}

int SqliteStore::GetInt(std::string_view key, int defaultValue) const {
  // Kept in a local because ValueAs returns a pointer into it.
  auto value = Read(key);
  const int* v = ValueAs<int>(key, value);
  return v ? *v : defaultValue;
}

float SqliteStore::GetFloat(std::string_view key, float defaultValue) const {
  auto value = Read(key);
  const float* v = ValueAs<float>(key, value);
  return v ? *v : defaultValue;
}

std::string SqliteStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto value = Read(key);
  const std::string* v = ValueAs<std::string>(key, value);
  return v ? *v : std::string(defaultValue);
}

bool SqliteStore::HasKey(std::string_view key) const {
  if (auto it = overlay_.find(key); it != overlay_.end()) return it->second.has_value();
  return !overlayCleared_ && rows_.count(key) > 0;
}

void SqliteStore::SetInt(std::string_view key, int value) {
  Change(key, std::optional<Value>(std::in_place, std::in_place_type<int>, value));
}
void SqliteStore::SetFloat(std::string_view key, float value) {
  Change(key, std::optional<Value>(std::in_place, std::in_place_type<float>, value));
}
void SqliteStore::SetString(std::string_view key, std::string_view value) {
  Change(key, std::optional<Value>(std::in_place, std::in_place_type<std::string>, value));
}

bool SqliteStore::Store(std::string_view key, const std::optional<Value>& value) {
  if (!value) {
    if (!delete_) return false;
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // Deleting a key that the file does not hold also completes, so it counts as success.
    return Run(delete_);
  }
  if (!upsert_) return false;
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (const int* i = std::get_if<int>(&*value)) {
    sqlite3_bind_text(upsert_, 2, "int", 3, SQLITE_STATIC);
    sqlite3_bind_int64(upsert_, 3, *i);
  } else if (const float* f = std::get_if<float>(&*value)) {
    // Each finite float fits a double exactly, so LoadRows gets the same number back.
    sqlite3_bind_text(upsert_, 2, "float", 5, SQLITE_STATIC);
    if (std::isnan(*f))
      sqlite3_bind_text(upsert_, 3, kNaNText.data(), static_cast<int>(kNaNText.size()),
                        SQLITE_STATIC);
    else
      sqlite3_bind_double(upsert_, 3, *f);
  } else {
    const std::string& s = std::get<std::string>(*value);
    sqlite3_bind_text(upsert_, 2, "text", 4, SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
  }
  return Run(upsert_);
}

void SqliteStore::Change(std::string_view key, const std::optional<Value>& value) {
  // Only the latest value per key is kept: three writes of one key in a batch become one row
  // written.
  overlay_.insert_or_assign(std::string(key), value);
  if (depth_ == 0) Commit();
}

void SqliteStore::DeleteKey(std::string_view key) { Change(key, std::nullopt); }

void SqliteStore::DeleteAll() {
  // Earlier pending changes would be deleted anyway. Those made from now on gather in the overlay
  // and are written after the delete.
  overlay_.clear();
  overlayCleared_ = true;
  if (depth_ == 0) Commit();
}

void SqliteStore::EndBatch() {
  // An inner batch only lowers the depth, from 2 to 1; the step from 1 to 0 commits. At depth 0
  // the call does nothing.
  if (depth_ > 0 && --depth_ == 0) Commit();
}

void SqliteStore::Commit() {
  if (overlay_.empty() && !overlayCleared_) return;
  // Must come before the flush, since a rebuild adds the vanished file's values to the overlay for
  // this same commit.
  RebuildIfFileMoved();
  NoteWriteResult(FlushOverlay());
}

bool SqliteStore::FlushOverlay() {
  if (readOnly_ || !begin_) return false;
  // IMMEDIATE takes the write lock at the start, so waiting for another program happens here,
  // before anything is changed.
  if (!Run(begin_)) return false;
  // Every pending change is one key's latest value, so the order inside the
  // transaction does not matter: it lands whole or not at all.
  bool ok = !overlayCleared_ || Run(deleteAll_);
  // A pending DeleteAll has already run at this point, so it cannot wipe these newer values. The
  // first failure ends the loop.
  for (auto it = overlay_.begin(); ok && it != overlay_.end(); ++it)
    ok = Store(it->first, it->second);
  ok = ok && Run(commit_);
  if (!ok) {
    // Some errors, such as a full disk, can make SQLite roll back by itself. Autocommit is then on
    // again and there is no transaction left to undo.
    if (!sqlite3_get_autocommit(db_)) Run(rollback_);
    return false;
  }
  // rows_ changes only after the commit succeeded, in the same order as the file: clear first,
  // then the single keys.
  if (overlayCleared_) rows_.clear();
  for (const auto& [key, value] : overlay_) {
    if (value)
      rows_.insert_or_assign(key, Row{value, {}});
    else if (auto row = rows_.find(key); row != rows_.end())
      rows_.erase(row);
  }
  if (commitObserver_) {
    std::vector<CommittedChange> changes;
    // The overlay is a sorted map, so the observer gets the changes in key order, not in the order
    // they were made.
    for (const auto& [key, value] : overlay_) changes.push_back({key, value});
    commitObserver_(overlayCleared_, changes);
  }
  overlay_.clear();
  overlayCleared_ = false;
  return true;
}

void SqliteStore::NoteWriteResult(bool ok) {
  // Only a change of state is reported: success, failure, failure, success gives one error with
  // one signal, then one info line.
  if (!ok && !writeFailing_) {
    LogError("store: cannot save to " + path_.string() + ": " +
             (db_ ? Describe(db_, sqlite3_errcode(db_)) : std::string("no database")) +
             "; changes are kept in memory and saved when writing works again");
    saveFailed_.Raise();
  } else if (ok && writeFailing_) {
    LogInfo("store: saving works again; the kept changes are saved");
  }
  writeFailing_ = !ok;
}

}  // namespace engine
