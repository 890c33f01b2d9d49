#pragma once
// The persistent key-value store the game keeps all progress in: integer,
// float and text values under string keys, a presence test and deletes.
// Reading a key with another kind than it was stored with gives the caller's
// default, as the mobile platform store does. Every setter is durable when it
// returns (see SqliteStore).
//
// A game step that changes several keys commits them together, so a kill
// leaves the state before the step or after it, never a mixture:
//
//   store.Transaction([&] {
//     store.SetInt(kCoinsKey, coins + reward);
//     store.SetInt(kLevelKey, level + 1);
//   });
//
// or, where a scope reads better, `KeyValueStore::Batch batch(store);` holds
// the commit until the batch goes out of scope. Transactions nest: an inner one
// joins the outermost, which commits once at its end. Reads inside see the
// writes made so far. Code that only has a pointer to the store and may run
// without one can use `KeyValueStore::Batch batch(store)` with a null check, or
// the free `engine::Transaction(store*, fn)`.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class ValueKind { Int, Float, Text };

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  // Holds every write of its lifetime for one commit when the outermost batch
  // ends (also when it ends by an exception: the game's objects have already
  // changed, so their values are kept).
  class Batch {
   public:
    explicit Batch(KeyValueStore& store) : store_(&store) { store_->BeginBatch(); }
    explicit Batch(KeyValueStore* store) : store_(store) {
      if (store_) store_->BeginBatch();
    }
    ~Batch() {
      if (store_) store_->EndBatch();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    KeyValueStore* store_;
  };

  // Runs `step` as one transaction (see above).
  template <typename Step>
  void Transaction(Step&& step) {
    Batch batch(*this);
    step();
  }

 protected:
  // Called in pairs by Batch; a store that commits per write may ignore them.
  virtual void BeginBatch() {}
  virtual void EndBatch() {}
};

// For code holding an optional store: runs `step` in a transaction when there is one.
template <typename Step>
void Transaction(KeyValueStore* store, Step&& step) {
  KeyValueStore::Batch batch(store);
  step();
}

}  // namespace engine
