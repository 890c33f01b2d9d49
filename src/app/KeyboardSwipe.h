#pragma once
// Typing as an extra way to swipe, for keyboard players: each typed letter
// moves the pointer onto a tray key showing it (pressing on the first),
// skipping keys already in the stroke; Enter lifts the pointer. The keys
// then react exactly as to a finger. Listens to the input dispatcher; the
// probe says where the keys are.
#include <vector>

#include "app/GameProbe.h"
#include "engine/InputDispatcher.h"

namespace letterfall::app {

class KeyboardSwipe {
 public:
  KeyboardSwipe(engine::InputDispatcher& input, const GameProbe& probe);

  bool Active() const { return active_; }

 private:
  void Letter(char32_t letter);
  void Finish();

  engine::InputDispatcher& input_;
  const GameProbe& probe_;
  engine::Connection letter_, enter_;
  std::vector<engine::Node*> used_;
  engine::Vector2 last_{};
  bool active_ = false;
};

}  // namespace letterfall::app
