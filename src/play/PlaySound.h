#pragma once
// How the puzzle core plays a sound effect: a fire-and-forget call by effect
// name ("win", "word_right", ...). The game binds it to the sound manager;
// tests record the names. An empty function plays nothing.
#include <functional>
#include <string_view>

namespace letterfall {

using PlaySound = std::function<void(std::string_view effect)>;

inline void Play(const PlaySound& sound, std::string_view effect) {
  if (sound) sound(effect);
}

}  // namespace letterfall
