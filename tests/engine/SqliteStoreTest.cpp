/*
 * Tests a key-value store kept in the SQLite file prefs.sqlite3. Values usually go in through one
 * SqliteStore and are read back by a second one on the same folder, or by a raw SQLite connection,
 * so that the file is checked and not just the first store's memory. Other tests put damaged
 * files, FIFOs, bad rows, a competing write lock or a read-only folder in the way, and expect the
 * store to go on answering and to log the trouble. The fixture gives each test its own folder, and
 * scopes matter: a block's end closes the store before the next step touches the file.
 */
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "TempDataFolder.h"
#include "engine/Log.h"
#include "engine/SqliteStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Collects error and warning lines, and keeps provoked failures off stderr.
class LogCapture {
 public:
  // The observer holds this object's address, so a capture must stay where it was built until its
  // destructor unregisters it.
  LogCapture() {
    Log::SetEchoToStderr(false);
    id_ = Log::AddObserver([this](LogLevel level, const std::string& line) {
      // Relies on the log levels being ordered by severity.
      if (level >= LogLevel::Warning) lines.push_back(line);
    });
  }
  ~LogCapture() {
    Log::RemoveObserver(id_);
    Log::SetEchoToStderr(true);
  }
  std::vector<std::string> lines;

 private:
  int id_;
};

// A second, raw connection to the store's file, as the end-to-end tests use.
class RawDb {
 public:
  // sqlite3_open creates a database that is not there yet, so the same class also builds files for
  // the store to find.
  explicit RawDb(const fs::path& path) { sqlite3_open(path.c_str(), &db_); }
  ~RawDb() { sqlite3_close(db_); }
  std::string Text(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    std::string result = "<error>";
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
      int rc = sqlite3_step(stmt);
      if (rc == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(stmt, 0);
        // The text belongs to the statement and dies with it, so it is copied before the finalize
        // below.
        result = t ? reinterpret_cast<const char*>(t) : "<null>";
      } else if (rc == SQLITE_DONE) {
        result = "<none>";
      }
    }
    // Finalizing a null statement does nothing, so a failed prepare can take this path too.
    sqlite3_finalize(stmt);
    return result;
  }
  // Runs statements separated by semicolons in order and stops at the first that fails, returning
  // its code.
  int Exec(const std::string& sql) {
    return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
  }

 private:
  sqlite3* db_ = nullptr;
};

std::vector<fs::path> DamagedCopies(const fs::path& folder) {
  std::vector<fs::path> found;
  // The prefix also matches a journal that was moved along with the store file, so a caller that
  // counts stores has to filter out the -wal and -shm names.
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("prefs.sqlite3.damaged-"))
      found.push_back(entry.path());
  return found;
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are in the file when
  // this returns. What the file held before is replaced.
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadBytes(const fs::path& path) {
  // A file that cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SqliteStoreTest : public ::testing::Test {
 protected:
  fs::path File() const { return folder_.Path() / "prefs.sqlite3"; }
  testing::TempDataFolder folder_;
};

TEST_F(SqliteStoreTest, ValuesOfEachKindSurviveReopening) {
  // The length is given because the plain constructor would stop at the NUL and keep only "a".
  const std::string withNul("a\0b", 3);
  {
    SqliteStore store(folder_.Path());
    EXPECT_TRUE(store.IsPersistent());
    store.SetInt("min", INT_MIN);
    store.SetInt("max", INT_MAX);
    store.SetFloat("coins", 12.75f);
    store.SetFloat("tiny", -1e-30f);
    // SQLite turns a bound NaN into NULL, which the value column refuses as NOT NULL, so a NaN
    // needs a stored form of its own.
    store.SetFloat("nan", std::nanf(""));
    store.SetString("empty", "");
    store.SetString("words", "ÜBER,日本語,слово");
    store.SetString("nul", withNul);
  }
  SqliteStore store(folder_.Path());
  EXPECT_EQ(store.GetInt("min"), INT_MIN);
  EXPECT_EQ(store.GetInt("max"), INT_MAX);
  EXPECT_EQ(store.GetFloat("coins"), 12.75f);
  EXPECT_EQ(store.GetFloat("tiny"), -1e-30f);
  // The default is an ordinary number, so a NaN that was never saved would come back as 1 and fail
  // here.
  EXPECT_TRUE(std::isnan(store.GetFloat("nan", 1.0f)));
  EXPECT_TRUE(store.HasKey("empty"));
  EXPECT_EQ(store.GetString("empty", "default"), "");
  EXPECT_EQ(store.GetString("words"), "ÜBER,日本語,слово");
  EXPECT_EQ(store.GetString("nul"), withNul);
}

TEST_F(SqliteStoreTest, FileHoldsTheAgreedTableAndStorageTypes) {
  {
    SqliteStore store(folder_.Path());
    store.SetInt("i", 7);
    store.SetFloat("f", 0.5f);
    store.SetString("t", "x");
  }
  RawDb raw(File());
  // SQLite keeps the text of the CREATE statement, so even a change of spacing in the store's
  // statement shows up here.
  EXPECT_EQ(raw.Text("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN "
            "('int','float','text')), value NOT NULL)");
  // WAL mode is recorded in the file itself, which is why a second connection sees it.
  EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
  // The value column has no declared type, so SQLite converts nothing on insert and typeof shows
  // exactly what the store bound.
  EXPECT_EQ(
      raw.Text("SELECT kind || ':' || typeof(value) || ':' || value FROM prefs WHERE key='i'"),
      "int:integer:7");
  EXPECT_EQ(
      raw.Text("SELECT kind || ':' || typeof(value) || ':' || value FROM prefs WHERE key='f'"),
      "float:real:0.5");
  EXPECT_EQ(
      raw.Text("SELECT kind || ':' || typeof(value) || ':' || value FROM prefs WHERE key='t'"),
      "text:text:x");
}

// Kinds are never converted into each other: the text "3" is not read as the int 3, nor the int 1
// as 1.0. HasKey ignores the kind.
TEST_F(SqliteStoreTest, KeyOfAnotherKindReadsAsTheDefault) {
  SqliteStore store(folder_.Path());
  store.SetInt("i", 1);
  store.SetFloat("f", 2.5f);
  store.SetString("t", "3");
  EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(store.GetString("i", "d"), "d");
  EXPECT_EQ(store.GetInt("f", -1), -1);
  EXPECT_EQ(store.GetString("f", "d"), "d");
  EXPECT_EQ(store.GetInt("t", -1), -1);
  EXPECT_EQ(store.GetFloat("t", -1.0f), -1.0f);
  EXPECT_EQ(store.GetInt("absent", 42), 42);
  EXPECT_TRUE(store.HasKey("t"));
}

// A key has one row, so the later write must replace kind and value together. This is tried across
// a reopening (int to text) and within one session (text to float).
TEST_F(SqliteStoreTest, OverwritingWithAnotherKindReplacesTheKind) {
  {
    SqliteStore store(folder_.Path());
    store.SetInt("k", 5);
    store.SetString("k", "five");
  }
  SqliteStore store(folder_.Path());
  EXPECT_EQ(store.GetInt("k", -1), -1);
  EXPECT_EQ(store.GetString("k"), "five");
  store.SetFloat("k", 5.5f);
  EXPECT_EQ(store.GetString("k", "d"), "d");
  EXPECT_EQ(store.GetFloat("k"), 5.5f);
}

TEST_F(SqliteStoreTest, DeletesArePersisted) {
  {
    SqliteStore store(folder_.Path());
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.DeleteKey("a");
    // Deleting a key that does not exist must leave the store as it is.
    store.DeleteKey("never-there");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
  }
  {
    SqliteStore store(folder_.Path());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 2);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    // Written after DeleteAll, so it must outlive it: the clearing may not reach the file after
    // this value.
    store.SetInt("c", 3);
  }
  SqliteStore store(folder_.Path());
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_EQ(store.GetInt("c"), 3);
}

TEST_F(SqliteStoreTest, KeysAndValuesWithSqlTextAreStoredLiterally) {
  // Quotes would break out of SQL pasted together from text, and % and _ are wildcards to LIKE.
  // Deleting "%" must therefore remove one row and not all of them.
  const std::vector<std::string> keys = {
      "'; DROP TABLE prefs; --", "a'b", "\"quoted\"", "%", "_", "?1", "key = key OR 1=1"};
  {
    SqliteStore store(folder_.Path());
    store.SetInt("plain", 1);
    for (size_t i = 0; i < keys.size(); ++i) store.SetString(keys[i], keys[i] + "'value");
    store.DeleteKey("%");
  }
  SqliteStore store(folder_.Path());
  EXPECT_EQ(store.GetInt("plain"), 1);
  for (const std::string& key : keys) {
    if (key == "%")
      EXPECT_FALSE(store.HasKey(key));
    else
      EXPECT_EQ(store.GetString(key), key + "'value") << key;
  }
  RawDb raw(File());
  // Seven keys plus "plain" minus the deleted "%" leaves seven rows again.
  EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs"), std::to_string(keys.size()));
  EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'a''b'"), "a'b'value");
}

// PrintTo is found by GoogleTest through the argument's type and makes it print the case name in
// place of raw bytes.
struct DamagedCase {
  const char* name;
  void (*make)(const fs::path& file);
  friend void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }
};

// Not a database at all, with a journal beside it. The journal has to move with its file, or the
// fresh store would find it lying next to its own.
void GarbageBytes(const fs::path& file) {
  WriteBytes(file, std::string(4096, '\x5a') + "not a database");
  WriteBytes(fs::path(file.string() + "-wal"), "garbage journal");
}
// A healthy database that has no prefs table.
void OtherProgramsDatabase(const fs::path& file) {
  RawDb raw(file);
  raw.Exec("CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('x', 1);");
}
// The table has the right name but no kind column. Its key "k" is the one the test expects not to
// find in the fresh store.
void PrefsTableOfAnotherLayout(const fs::path& file) {
  RawDb raw(file);
  raw.Exec("CREATE TABLE prefs (key TEXT, value TEXT); INSERT INTO prefs VALUES ('k', 'v');");
}
void CorruptPages(const fs::path& file) {
  {
    RawDb raw(file);
    // Without a WAL the rows are all in the main file, so the scribbling below hits the real data.
    raw.Exec(
        "PRAGMA journal_mode=DELETE; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind "
        "TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL);");
    // 300 rows of over 200 bytes each make some 60 KB, which spreads the table well past the first
    // page.
    for (int i = 0; i < 300; ++i)
      raw.Exec("INSERT INTO prefs VALUES ('key" + std::to_string(i) + "', 'text', '" +
               std::string(200, 'v') + "')");
  }
  // Scribble over the pages after the first, keeping the header valid.
  std::string bytes = ReadBytes(file);
  // Changes every seventh byte from offset 4096 on. The header and the table's definition on the
  // first page stay readable, so the damage shows only when the rows or their index are read.
  for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(i * 31);
  WriteBytes(file, bytes);
}

class SqliteStoreDamageTest : public SqliteStoreTest,
                              public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(SqliteStoreDamageTest, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
  GetParam().make(File());
  // Taken before any store opens the file, to compare with the moved copy later.
  const std::string original = ReadBytes(File());
  LogCapture log;
  {
    SqliteStore store(folder_.Path());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.HasKey("k"));
    store.SetInt("fresh", 1);
  }
  // The second opening must accept the fresh file; if it were judged damaged too, there would be
  // two copies below.
  SqliteStore reopened(folder_.Path());
  EXPECT_EQ(reopened.GetInt("fresh"), 1);

  auto copies = DamagedCopies(folder_.Path());
  std::erase_if(copies, [](const fs::path& p) {
    return p.string().ends_with("-wal") || p.string().ends_with("-shm");
  });
  ASSERT_EQ(copies.size(), 1u);
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing kilobytes of binary.
  EXPECT_TRUE(ReadBytes(copies[0]) == original) << "the moved file keeps its bytes";
  // The function pointer identifies the one case that left a journal of its own.
  if (GetParam().make == GarbageBytes) {
    EXPECT_EQ(ReadBytes(copies[0].string() + "-wal"), "garbage journal");
  }
  ASSERT_FALSE(log.lines.empty());
  EXPECT_NE(log.lines.front().find("damaged"), std::string::npos) << log.lines.front();
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqliteStoreDamageTest,
    ::testing::Values(DamagedCase{"GarbageBytes", GarbageBytes},
                      DamagedCase{"OtherProgramsDatabase", OtherProgramsDatabase},
                      DamagedCase{"PrefsTableOfAnotherLayout", PrefsTableOfAnotherLayout},
                      DamagedCase{"CorruptPages", CorruptPages}),
    [](const auto& info) { return std::string(info.param.name); });

// SQLite treats a file of zero bytes as an empty database, so nothing is moved aside and nothing
// is logged.
TEST_F(SqliteStoreTest, EmptyFileIsAFreshStoreNotDamage) {
  WriteBytes(File(), "");
  LogCapture log;
  SqliteStore store(folder_.Path());
  store.SetInt("k", 1);
  EXPECT_EQ(store.GetInt("k"), 1);
  EXPECT_TRUE(DamagedCopies(folder_.Path()).empty());
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(SqliteStoreTest, UnusableFolderFallsBackToMemory) {
  WriteBytes(folder_.Path() / "file", "x");
  LogCapture log;
  // A regular file stands where the parent folder should be, so creating the folder fails even for
  // root.
  SqliteStore store(folder_.Path() / "file" / "data");
  EXPECT_FALSE(store.IsPersistent());
  store.SetString("k", "v");
  EXPECT_EQ(store.GetString("k"), "v");
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("k"));
  EXPECT_FALSE(log.lines.empty());
}

// Another program holding the write lock makes every write fail at once.
TEST_F(SqliteStoreTest, FailedWritesAreKeptForTheSessionAndSavedWhenWritingWorksAgain) {
  // With no busy timeout a locked write fails immediately; otherwise each one below would wait for
  // the lock first.
  SqliteStore store(folder_.Path(), SqliteStore::Options{.busyTimeoutMs = 0});
  store.SetInt("saved", 1);
  store.SetInt("doomed", 2);
  LogCapture log;
  {
    RawDb locker(File());
    // Takes the write lock at once and not at the first write. In WAL mode others can still read
    // meanwhile.
    ASSERT_EQ(locker.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
    store.SetInt("saved", 10);
    store.SetString("new", "n");
    store.DeleteKey("doomed");
    // Second write to the same key, with another kind: only the last one may be kept and saved.
    store.SetFloat("new", 1.5f);
    EXPECT_TRUE(store.HasUnsavedValues());
    EXPECT_EQ(store.GetInt("saved"), 10);
    EXPECT_EQ(store.GetFloat("new"), 1.5f);
    EXPECT_FALSE(store.HasKey("doomed"));
    EXPECT_EQ(log.lines.size(), 1u) << "a failing store logs once, not per write";
    locker.Exec("ROLLBACK");
  }
  // This write finds the lock gone and must take the earlier changes along, including the
  // deletion, so nothing stays unsaved.
  store.SetInt("after", 3);
  EXPECT_FALSE(store.HasUnsavedValues());

  SqliteStore reopened(folder_.Path());
  EXPECT_EQ(reopened.GetInt("saved"), 10);
  EXPECT_EQ(reopened.GetFloat("new"), 1.5f);
  EXPECT_FALSE(reopened.HasKey("doomed"));
  EXPECT_EQ(reopened.GetInt("after"), 3);
}

// The pending clear and the writes made after it must reach the file in that order: saving "kept"
// first and clearing afterwards would lose it.
TEST_F(SqliteStoreTest, FailedDeleteAllHidesOldValuesUntilItIsSaved) {
  SqliteStore store(folder_.Path(), SqliteStore::Options{.busyTimeoutMs = 0});
  store.SetInt("old", 1);
  LogCapture log;
  {
    RawDb locker(File());
    ASSERT_EQ(locker.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
    store.DeleteAll();
    store.SetInt("kept", 2);
    EXPECT_FALSE(store.HasKey("old"));
    EXPECT_EQ(store.GetInt("old", -1), -1);
    EXPECT_EQ(store.GetInt("kept"), 2);
    locker.Exec("ROLLBACK");
  }
  store.SetInt("later", 3);
  SqliteStore reopened(folder_.Path());
  EXPECT_FALSE(reopened.HasKey("old"));
  EXPECT_EQ(reopened.GetInt("kept"), 2);
  EXPECT_EQ(reopened.GetInt("later"), 3);
}

// Values beyond what the game's types hold are read at their limit, each with a warning.
TEST_F(SqliteStoreTest, StoredNumbersBeyondTheirTypeAreReadAtTheLimitWithAWarning) {
  {
    RawDb raw(File());
    // Uses the store's own table layout, so the file is accepted and only the values are out of
    // range.
    raw.Exec(
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN "
        "('int','float','text')), value NOT NULL);"
        "INSERT INTO prefs VALUES ('big', 'float', 1e308), ('small', 'float', -1e308),"
        "('many', 'int', 99999999999);");
  }
  LogCapture log;
  SqliteStore store(folder_.Path());
  // The largest float is about 3.4e38, and converting a double beyond it is undefined in C++, so
  // the limit has to be applied before the conversion. Likewise 99999999999 exceeds INT_MAX,
  // 2147483647.
  EXPECT_EQ(store.GetFloat("big"), std::numeric_limits<float>::max());
  EXPECT_EQ(store.GetFloat("small"), -std::numeric_limits<float>::max());
  EXPECT_EQ(store.GetInt("many"), INT_MAX);
  ASSERT_EQ(log.lines.size(), 3u);
  EXPECT_NE(log.lines[0].find("1e+308"), std::string::npos) << log.lines[0];
}

TEST_F(SqliteStoreTest, FileDeletedWhileRunningIsRebuiltWithEveryValue) {
  LogCapture log;
  SqliteStore store(folder_.Path());
  store.SetInt("before", 1);
  store.SetString("text", "t");
  // On Linux an open file that is removed lives on without a name, and writes to it still succeed.
  // The store has to notice that the path is gone, or "after" would vanish when it closes.
  fs::remove(File());
  store.SetInt("after", 2);
  EXPECT_TRUE(fs::exists(File()));

  SqliteStore reopened(folder_.Path());
  EXPECT_EQ(reopened.GetInt("before"), 1);
  EXPECT_EQ(reopened.GetString("text"), "t");
  EXPECT_EQ(reopened.GetInt("after"), 2);
  EXPECT_FALSE(log.lines.empty());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The raw connection sees only committed data, so it still reads 100 while the store itself
// already answers 150. Leaving the inner Batch's scope must not commit, since the outer batch is
// still open.
TEST_F(SqliteStoreTest, BatchReachesTheFileWholeWhenTheOutermostBatchEnds) {
  SqliteStore store(folder_.Path());
  store.SetInt("coins", 100);
  RawDb raw(File());
  store.Transaction([&] {
    store.SetInt("coins", 150);
    {
      KeyValueStore::Batch inner(store);
      store.SetInt("level", 2);
      store.DeleteKey("found");
    }
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'coins'"), "100")
        << "an inner batch commits with the outermost";
    EXPECT_EQ(store.GetInt("coins"), 150) << "the batch reads its own writes";
    EXPECT_FALSE(store.HasKey("found"));
  });
  EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'coins'"), "150");
  EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'level'"), "2");
  EXPECT_FALSE(store.HasUnsavedValues());
}

// The lock stands for a full disk: the commit fails as a whole.
TEST_F(SqliteStoreTest, BatchWhoseCommitFailsReachesTheFileWholeWithTheNextCommit) {
  SqliteStore store(folder_.Path(), SqliteStore::Options{.busyTimeoutMs = 0});
  store.SetInt("coins", 100);
  store.SetInt("level", 1);
  LogCapture log;
  RawDb raw(File());
  ASSERT_EQ(raw.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
  store.Transaction([&] {
    store.SetInt("coins", 150);
    store.SetInt("level", 2);
  });
  // The lock is still held, so this fails as well; 170 replaces the 150 waiting from the batch.
  store.SetInt("coins", 170);
  ASSERT_EQ(raw.Exec("ROLLBACK"), SQLITE_OK);
  EXPECT_EQ(raw.Text("SELECT group_concat(value) FROM (SELECT value FROM prefs ORDER BY key)"),
            "100,1")
      << "nothing of a failed commit reaches the file";
  // The first write after the lock is gone brings everything along. Ordered by key the file then
  // holds coins 170, hint 3, level 2.
  store.SetInt("hint", 3);
  EXPECT_EQ(raw.Text("SELECT group_concat(value) FROM (SELECT value FROM prefs ORDER BY key)"),
            "170,3,2");
}

// Each commit appends whole pages to the WAL, so 3000 writes at 4 KB or more would reach about 12
// MB. SQLite's default checkpoint at 1000 pages would still let it grow to about 4 MB, so the 512
// KB limit needs more frequent ones.
TEST_F(SqliteStoreTest, WalStaysSmallOverALongSession) {
  SqliteStore store(folder_.Path());
  for (int i = 0; i < 3000; ++i)
    store.SetString("key" + std::to_string(i % 50), std::string(300, 'x'));
  std::error_code ec;
  // Measured while the store is open, because closing the last connection normally removes the
  // WAL. If the file is missing, file_size returns the largest possible value and the check below
  // fails.
  auto walSize = fs::file_size(File().string() + "-wal", ec);
  EXPECT_LE(walSize, 512u * 1024u) << "the WAL grows without checkpoints";
}

struct BadRowCase {
  const char* name;
  const char* insert;  // of key 'bad'
};

class SqliteStoreBadRowTest : public SqliteStoreTest,
                              public ::testing::WithParamInterface<BadRowCase> {};

TEST_P(SqliteStoreBadRowTest, RowBreakingTheRulesReadsAsAbsentAndTheRestStays) {
  {
    SqliteStore store(folder_.Path());
    store.SetInt("level", 6);
    store.SetInt("coins", 740);
  }
  {
    RawDb raw(File());
    // Switches off the CHECK on kind for this connection; without it the row of kind 'bool' would
    // be rejected.
    ASSERT_EQ(raw.Exec(std::string("PRAGMA ignore_check_constraints=1; ") + GetParam().insert),
              SQLITE_OK);
  }
  LogCapture log;
  SqliteStore store(folder_.Path());
  EXPECT_EQ(store.GetInt("level"), 6);
  EXPECT_EQ(store.GetInt("coins"), 740);
  // Read as all three kinds, so the row is shown to be absent whichever kind it claims or holds.
  EXPECT_EQ(store.GetInt("bad", -1), -1);
  EXPECT_EQ(store.GetFloat("bad", -1.0f), -1.0f);
  EXPECT_EQ(store.GetString("bad", "d"), "d");
  // One bad row is no reason to set the whole file aside.
  EXPECT_TRUE(DamagedCopies(folder_.Path()).empty());
  bool named = false;
  for (const auto& line : log.lines) named |= line.find("'bad'") != std::string::npos;
  EXPECT_TRUE(named) << "the bad row is logged by its key";
  // The key stays usable: a normal write replaces the bad row.
  store.SetInt("bad", 5);
  EXPECT_EQ(store.GetInt("bad"), 5);
}

// One kind the store does not know, and three rows whose stored type contradicts their kind. The
// text '500' stays text because the column has no type that would convert it.
INSTANTIATE_TEST_SUITE_P(
    Rows, SqliteStoreBadRowTest,
    ::testing::Values(
        BadRowCase{"UnknownKind", "INSERT INTO prefs VALUES ('bad', 'bool', 1)"},
        BadRowCase{"IntStoredAsText", "INSERT INTO prefs VALUES ('bad', 'int', '500')"},
        BadRowCase{"TextStoredAsInteger", "INSERT INTO prefs VALUES ('bad', 'text', 12)"},
        BadRowCase{"FloatStoredAsBlob", "INSERT INTO prefs VALUES ('bad', 'float', x'00ff')"}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameter is a suffix appended to the store's path, which selects the file the FIFO
// replaces.
class SqliteStoreSpecialFileTest : public SqliteStoreTest,
                                   public ::testing::WithParamInterface<const char*> {};

// A FIFO would block the opening forever; the test hangs if it is opened.
TEST_P(SqliteStoreSpecialFileTest, FifoAtTheStorePathIsMovedAsideUnopened) {
  { SqliteStore(folder_.Path()).SetInt("old", 1); }
  fs::path fifo = File().string() + GetParam();
  // The journal is normally gone once the store has closed; removing a path that does not exist is
  // no error.
  fs::remove(fifo);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  LogCapture log;
  SqliteStore store(folder_.Path());
  EXPECT_TRUE(store.IsPersistent());
  store.SetInt("fresh", 2);
  EXPECT_EQ(SqliteStore(folder_.Path()).GetInt("fresh"), 2);
  ASSERT_FALSE(log.lines.empty());
  EXPECT_NE(log.lines.front().find("FIFO"), std::string::npos) << log.lines.front();
}

INSTANTIATE_TEST_SUITE_P(Paths, SqliteStoreSpecialFileTest, ::testing::Values("", "-wal"),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the suffix with its hyphen cannot serve as one.
                           return std::string(*info.param ? "Journal" : "StoreFile");
                         });

// Runs `body` in a child process for which `folder` is read-only: its mode
// says so, and root gives up the capabilities that override file modes (a
// mount namespace is not available in every chroot or container). Its exit
// status is the result, 77 when the folder cannot be made read-only.
int InReadOnlyFolder(const fs::path& folder, int (*body)(const fs::path&)) {
  // A separate process is needed because the dropped capabilities should not affect the remaining
  // tests.
  pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0) {
      __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
      // Version 3 of this interface passes 64 capability bits as two 32-bit words, hence the array
      // of two.
      __user_cap_data_struct caps[2] = {};
      if (syscall(SYS_capget, &header, caps) != 0) _exit(77);
      // The word is cap / 32 and the bit cap % 32: CAP_DAC_OVERRIDE is 1, so bit 1 of word 0 is
      // cleared.
      for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        caps[cap / 32].effective &= ~(1u << (cap % 32));
      if (syscall(SYS_capset, &header, caps) != 0) _exit(77);
    }
    if (chmod(folder.c_str(), 0500) != 0) _exit(77);
    // Mode bits alone prove nothing on every file system, so a real attempt to create a file
    // decides.
    if (FILE* probe = std::fopen((folder / "probe").c_str(), "w")) {
      std::fclose(probe);
      _exit(77);
    }
    // _exit skips exit handlers and the flushing of output buffers inherited from the parent,
    // which would otherwise be written twice.
    _exit(body(folder));
  }
  int status = 0;
  waitpid(child, &status, 0);
  // The mode belongs to the folder and not to the child, so it is still 0500 here. Without write
  // permission an ordinary user could not remove the files in it at the end of the test.
  chmod(folder.c_str(), 0700);
  // A child killed by a signal gives 100 plus its number, for example 111 for SIGSEGV (11), which
  // cannot be mistaken for the body's small codes or for 77.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST_F(SqliteStoreTest, ReadOnlyFolderShowsTheProgressAndSaysItCannotSave) {
  {
    SqliteStore store(folder_.Path());
    store.SetInt("level", 6);
    store.SetInt("coins", 740);
  }
  // The block above has closed its store, so no SQLite connection is carried across the fork.
  // Failed expectations in the child would not reach the parent, so the body reports by its return
  // value; it captures nothing, as a function pointer requires.
  int result = InReadOnlyFolder(folder_.Path(), [](const fs::path& folder) {
    Log::SetEchoToStderr(false);
    SqliteStore store(folder);
    if (store.GetInt("level") != 6 || store.GetInt("coins") != 740) return 1;
    if (store.CanSave()) return 2;
    store.SetInt("coins", 800);
    return store.GetInt("coins") == 800 ? 0 : 3;
  });
  if (result == 77) GTEST_SKIP() << "cannot make a read-only folder here";
  EXPECT_EQ(result, 0) << "1: progress hidden, 2: claims it can save, 3: session lost a write";
  EXPECT_TRUE(DamagedCopies(folder_.Path()).empty());
  // The 800 lived only in the child's session; the file must still hold the last value that could
  // be saved.
  EXPECT_EQ(SqliteStore(folder_.Path()).GetInt("coins"), 740);
}

}  // namespace
}  // namespace engine
