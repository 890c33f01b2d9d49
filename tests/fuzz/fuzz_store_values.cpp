// The store's reading of values: rows of any kind and storage type, as an
// edited or damaged file may hold them, read through every getter and with
// a write back. Input: lines "key<TAB>kind<TAB>type<TAB>value"
// with type one of i, r, t, b (integer, real, text, blob).
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "engine/SqliteStore.h"

namespace {

// The folder is made once per process and reused for all inputs. mkdtemp writes the chosen name
// into the pattern's own characters, so pattern holds the result; if it fails, a relative folder
// name is used instead.
std::filesystem::path Folder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-store-XXXXXX").string();
    return std::filesystem::path(mkdtemp(pattern.data()) ? pattern : "fuzz-store");
  }();
  return folder;
}

void WriteRows(const std::filesystem::path& file, std::string_view text) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA ignore_check_constraints=1; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT "
               "NULL, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL);",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES (?1, ?2, ?3)", -1, &insert, nullptr);
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    std::string field[4];
    std::istringstream parts(line);
    // Missing fields stay empty, and text after a fourth tab is dropped.
    for (auto& f : field) std::getline(parts, f, '\t');
    sqlite3_bind_text(insert, 1, field[0].data(), static_cast<int>(field[0].size()),
                      SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, field[1].data(), static_cast<int>(field[1].size()),
                      SQLITE_TRANSIENT);
    const std::string& v = field[3];
    switch (field[2].empty() ? 't' : field[2][0]) {
      case 'i':
        // Text that does not start with a number gives 0, and a number out of range is held at the
        // nearest 64-bit limit.
        sqlite3_bind_int64(insert, 3, std::strtoll(v.c_str(), nullptr, 10));
        break;
      case 'r':
        sqlite3_bind_double(insert, 3, std::strtod(v.c_str(), nullptr));
        break;
      case 'b':
        sqlite3_bind_blob(insert, 3, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        break;
      default:
        sqlite3_bind_text(insert, 3, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    }
    sqlite3_step(insert);
    // SQLite refuses new bindings on a stepped statement until it is reset.
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Log::SetEchoToStderr(false);
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::filesystem::path folder = Folder();
  std::error_code ec;
  // The previous input's rows must go first, or CREATE TABLE would fail and old keys would mix
  // with new ones.
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder, ec);
  WriteRows(folder / engine::SqliteStore::kFileName, text);
  engine::SqliteStore store(folder);
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    // The same key as WriteRows stored: the text before the first tab, or the whole line when it
    // has no tab.
    std::string key = line.substr(0, line.find('\t'));
    store.HasKey(key);
    store.GetInt(key, -1);
    store.GetFloat(key, -1.0f);
    store.GetString(key, "default");
    // Halving moves the value towards zero, so the write back cannot overflow.
    store.SetInt(key, store.GetInt(key) / 2);
  }
  return 0;
}
