#pragma once
// A short message over the game ("Screenshot saved: …"): a dark rounded
// strip near the bottom of the canvas, in front of every screen and popup,
// shown for kShown seconds and then faded out. Takes no touches. Owned by
// the World's root; the host keeps a reference.
#include <string>

#include "engine/Label.h"
#include "engine/RoundedRect.h"

namespace letterfall::app {

class ScreenNotice : public engine::Node {
 public:
  static constexpr double kShown = 2.5;
  static constexpr float kFade = 0.4f;

  ScreenNotice();
  void Show(const std::string& text);
  // The text on screen (empty once faded out).
  std::string Text() const { return ActiveSelf() ? label_->text : std::string(); }

 private:
  engine::RoundedRect* strip_ = nullptr;
  engine::Label* label_ = nullptr;
};

}  // namespace letterfall::app
