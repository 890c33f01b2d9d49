#pragma once
// StoreTrace: when the environment names a file in LETTERFALL_STORE_TRACE,
// appends one JSON line per commit of the store to it:
// {"cleared":false,"set":{"key":value,...},"deleted":["key",...]}
// and {"mark":N} after script line N has run. The kill tests replay it to
// know the state after every script command. Each line is one write(2).
#include <string>

#include "engine/SqliteStore.h"

namespace letterfall::app {

class StoreTrace {
 public:
  static constexpr const char* kVariable = "LETTERFALL_STORE_TRACE";

  // Observes `store` while alive, when the variable is set.
  explicit StoreTrace(engine::SqliteStore& store);
  ~StoreTrace();
  StoreTrace(const StoreTrace&) = delete;
  StoreTrace& operator=(const StoreTrace&) = delete;

  // Records that script line `line` has run.
  void Mark(int line);

  static std::string FormatCommit(bool cleared,
                                  const std::vector<engine::SqliteStore::CommittedChange>& changes);

 private:
  engine::SqliteStore& store_;
  int fd_ = -1;
};

}  // namespace letterfall::app
