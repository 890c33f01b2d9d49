/*
 * Empties the store except for a fixed list of settings. Their values are first copied to memory,
 * then the wipe and the writing back run together in one transaction.
 */
#include "progress/ProgressReset.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/GameSetting.h"

namespace letterfall {

namespace {

enum class Kind { Int, Float, Text };
struct Kept {
  std::string_view key;
  Kind kind;
};
// Kind picks both the getter and the setter, so it must match the type the key is stored with
// elsewhere. A new setting that should survive a reset needs an entry here.
constexpr Kept kKept[] = {
    {GameSetting::kSoundKey, Kind::Int},
    {GameSetting::kMusicKey, Kind::Int},
    {GameSetting::kNotificationKey, Kind::Int},
    {GameSetting::kSoundVolumeKey, Kind::Float},
    {GameSetting::kMusicVolumeKey, Kind::Float},
    {"language", Kind::Int},
    {"desktop_window", Kind::Text},
    {"desktop_fullscreen", Kind::Int},
};

}  // namespace

void ProgressReset::ForgetProgress(engine::KeyValueStore& store) {
  struct Value {
    const Kept* kept;
    int number = 0;
    float level = 0;
    std::string text;
  };
  std::vector<Value> values;
  for (const Kept& kept : kKept) {
    // An absent key stays absent, so its reader's default still applies: a sound setting never
    // stored goes on reading as on.
    if (!store.HasKey(kept.key)) continue;
    Value value{&kept};
    if (kept.kind == Kind::Int) value.number = store.GetInt(kept.key);
    if (kept.kind == Kind::Float) value.level = store.GetFloat(kept.key);
    if (kept.kind == Kind::Text) value.text = store.GetString(kept.key);
    values.push_back(std::move(value));
  }
  store.Transaction([&] {  // one commit: a kill leaves the old store or the new one
    store.DeleteAll();
    for (const Value& value : values) {
      if (value.kept->kind == Kind::Int) store.SetInt(value.kept->key, value.number);
      if (value.kept->kind == Kind::Float) store.SetFloat(value.kept->key, value.level);
      if (value.kept->kind == Kind::Text) store.SetString(value.kept->key, value.text);
    }
  });
}

}  // namespace letterfall
