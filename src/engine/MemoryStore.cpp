/*
 * Keeps values in a map of variants and counts the commits a durable store would make. Setters and
 * deletes change the map at once, so reads inside a batch see them, then call Changed, which
 * counts a commit or, within a batch, sets a flag that the outermost EndBatch turns into one
 * commit.
 */
#include "engine/MemoryStore.h"

namespace engine {

namespace {
template <typename T, typename Map, typename D>
T Lookup(const Map& values, std::string_view key, D defaultValue) {
  auto it = values.find(key);
  if (it == values.end()) return T(defaultValue);
  // No conversion between kinds: after SetInt(key, 3), GetFloat(key, 1.5f) returns 1.5.
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  return T(defaultValue);
}
}  // namespace

int MemoryStore::GetInt(std::string_view key, int d) const { return Lookup<int>(values_, key, d); }
float MemoryStore::GetFloat(std::string_view key, float d) const {
  return Lookup<float>(values_, key, d);
}
std::string MemoryStore::GetString(std::string_view key, std::string_view d) const {
  return Lookup<std::string>(values_, key, d);
}
void MemoryStore::SetInt(std::string_view key, int value) {
  values_[std::string(key)] = value;
  Changed();
}
void MemoryStore::SetFloat(std::string_view key, float value) {
  values_[std::string(key)] = value;
  Changed();
}
void MemoryStore::SetString(std::string_view key, std::string_view value) {
  values_[std::string(key)] = std::string(value);
  Changed();
}
bool MemoryStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
void MemoryStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  // Deleting an absent key still counts as a write.
  Changed();
}
void MemoryStore::DeleteAll() {
  values_.clear();
  Changed();
}

void MemoryStore::Changed() {
  if (depth_ > 0)
    batchWrote_ = true;
  else
    ++commits_;
}

void MemoryStore::EndBatch() {
  // An unpaired call is ignored, so the depth cannot go negative.
  if (depth_ == 0) return;
  // From depth 2 the inner end only lowers it to 1; the outer one reaches 0 and commits, if
  // anything was written.
  if (--depth_ == 0 && batchWrote_) {
    ++commits_;
    batchWrote_ = false;
  }
}

}  // namespace engine
