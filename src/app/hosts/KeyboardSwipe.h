#pragma once
// Typing as an extra way to swipe, for keyboard players: each typed letter
// (any alphabet; romaji for a kana tray) moves a virtual pointer onto a tray
// key showing it (pressing on the first), skipping keys already in the
// stroke; Backspace steps back one key; Enter lifts the pointer, which
// judges the word; Escape drops the word unjudged and is not the game's
// back key then. The keys react exactly as to a finger. The stroke is
// dropped whenever the screen changes, a popup opens or the real pointer
// presses, so the virtual pointer never stays down. Subscribes to the input
// dispatcher before any other keyboard handler; the probe says where the
// keys are.
#include <vector>

#include "app/tools/GameProbe.h"
#include "app/hosts/RomajiKana.h"
#include "engine/InputDispatcher.h"

namespace letterfall::app {

class KeyboardSwipe {
 public:
  KeyboardSwipe(engine::InputDispatcher& input, const GameProbe& probe);

  // A word is being typed (keys held or romaji pending).
  bool Active() const { return active_ || romaji_.Pending(); }
  // Drops the word being typed without judging it.
  void Cancel();

 private:
  void Letter(char32_t letter);
  void Type(const std::string& letter);
  void Key(engine::KeyPress& press);
  void Backspace();
  void Finish();
  void WatchInterruptions();
  void Lift();

  engine::InputDispatcher& input_;
  const GameProbe& probe_;
  engine::Connection letter_, key_, press_, sceneChange_, popup_;
  std::vector<engine::Node*> used_;
  RomajiKana romaji_;
  engine::Vector2 last_{};
  bool active_ = false;
  bool feeding_ = false;  // our own press is being queued
};

}  // namespace letterfall::app
