#pragma once
// Keys for the screen's buttons, for keyboard players: Enter presses the
// screen's declared default button (PLAY, CONTINUE, COLLECT), Space the
// shuffle button, Tab the hint button. The layers over the screen (adverts,
// guides, popups) have had the key first. A button is pressed like a tap on
// its centre, and only when it is on screen and nothing covers it. Takes
// only the keys that no earlier handler (the word being typed) took;
// subscribes after KeyboardSwipe.
#include "engine/InputDispatcher.h"
#include "engine/World.h"

namespace letterfall::app {

class KeyboardButtons {
 public:
  KeyboardButtons(engine::InputDispatcher& input, engine::World& world);

 private:
  void Key(engine::KeyPress& press);
  // The front-most visible touchable node with one of `names`, or null.
  engine::Node* FrontMost(const std::vector<std::string>& names) const;
  bool Press(engine::Node* button);

  engine::InputDispatcher& input_;
  engine::World& world_;
  engine::Connection key_;
};

}  // namespace letterfall::app
