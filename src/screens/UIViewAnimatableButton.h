#pragma once
// A screen button that slides in and out when the screen changes. Enter
// restarts the slide-in from `slideOffset` away to its home place; Evacuate
// slides it back out and switches it off at the end. Owned by the screen
// layout; the top-level view controller addresses it by index.
#include "engine/Node.h"
#include "engine/Tween.h"

namespace letterfall {

class UIViewAnimatableButton : public engine::Node {
 public:
  static constexpr double kEnterDuration = 0.35;
  static constexpr double kEvacuateDuration = 0.25;

  explicit UIViewAnimatableButton(std::string name = "UIViewAnimatableButton")
      : Node(std::move(name)) {}

  // Where the button rests (anchoredPosition) and how far it slides.
  engine::Vector2 homePosition{};
  engine::Vector2 slideOffset{0, -300};
  bool didEnter = false;

  void Enter();
  void Evacuate();
  // Puts the button in or out at once (no animation).
  void SetEntered(bool entered);

 private:
  engine::Tween motion_;
};

}  // namespace letterfall
