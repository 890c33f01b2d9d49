#pragma once
// In-memory KeyValueStore for unit tests: same kind rules as the SQLite store,
// nothing persisted. It counts commits the way the SQLite store makes them (a
// write outside a batch is one, a whole batch is one), so a test can check that
// a game step is a single transaction.
#include <map>
#include <string>
#include <variant>

#include "engine/KeyValueStore.h"

namespace engine {

class MemoryStore final : public KeyValueStore {
 public:
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

  // Commits so far: writes outside a batch plus outermost batches that wrote.
  int Commits() const { return commits_; }
  bool InBatch() const { return depth_ > 0; }

 protected:
  void BeginBatch() override { ++depth_; }
  void EndBatch() override;

 private:
  void Changed();

  using Value = std::variant<int, float, std::string>;
  std::map<std::string, Value, std::less<>> values_;
  int depth_ = 0;
  int commits_ = 0;
  bool batchWrote_ = false;
};

}  // namespace engine
