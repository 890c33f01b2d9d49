#pragma once
// An on/off switch: a rounded track with a knob that sits at onPosition or
// offPosition, "ON" shown only when on and "OFF" only when off. The track
// takes the taps (onTap); the owner decides what a tap changes. Owned by
// the settings popup.
#include <string>

#include "engine/Circle.h"
#include "engine/Label.h"
#include "engine/RoundedRect.h"
#include "engine/Signal.h"

namespace letterfall {

class UISwitchButton : public engine::RoundedRect {
 public:
  explicit UISwitchButton(std::string name);

  void SetButtonState(bool isOn);
  bool IsOn() const { return on_; }

  engine::Circle* knob = nullptr;  // the knob
  engine::Vector2 onPosition{50, 0};
  engine::Vector2 offPosition{-50, 0};
  engine::Label* onText = nullptr;
  engine::Label* offText = nullptr;
  engine::Signal<void()> onTap;

 private:
  // Parts are made with the node, so a copy made under a switched-off
  // parent can be set up before it is first shown.
  void Build();
  bool on_ = true;
};

}  // namespace letterfall
