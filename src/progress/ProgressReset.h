#pragma once
// Forgetting a player's progress for the settings popup's reset: every key of
// the store goes, except the settings the player chose, which keep their
// values (sound and music with their levels, reminders, the language, the
// window's place). Run once the game that used the store is gone, so nothing
// writes the old progress back.
#include "engine/KeyValueStore.h"

namespace letterfall {

class ProgressReset {
 public:
  static void ForgetProgress(engine::KeyValueStore& store);
};

}  // namespace letterfall
