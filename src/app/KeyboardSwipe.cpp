/*
 * Turns typed letters into one pointer stroke: the first match presses, later ones move, and Enter
 * releases at the last point. used_ holds the keys of the current stroke and is emptied when it
 * ends.
 */
#include "app/KeyboardSwipe.h"

#include <algorithm>

namespace letterfall::app {

KeyboardSwipe::KeyboardSwipe(engine::InputDispatcher& input, const GameProbe& probe)
    : input_(input), probe_(probe) {
  letter_ = input.onLetterKey.Connect([this](char32_t c) { Letter(c); });
  enter_ = input.onEnterKey.Connect([this] { Finish(); });
}

void KeyboardSwipe::Letter(char32_t letter) {
  if (letter >= 0x80) return;  // tray letters typed on a keyboard are ASCII here
  std::string wanted(1, static_cast<char>(letter));
  for (const TrayKeyInfo& key : probe_.TrayKeys()) {
    if (key.letter != wanted || !key.node) continue;
    // For a doubled letter the second one passes over the first key and takes another; with none
    // free, the letter is ignored.
    if (std::find(used_.begin(), used_.end(), key.node) != used_.end()) continue;
    last_ = key.node->TransformPoint(key.node->GetRect().Center());
    if (active_) {
      input_.PointerMove(last_);
    } else {
      input_.PointerDown(last_);
      active_ = true;
    }
    used_.push_back(key.node);
    return;
  }
}

void KeyboardSwipe::Finish() {
  if (!active_) return;
  input_.PointerUp(last_);
  active_ = false;
  used_.clear();
}

}  // namespace letterfall::app
