#pragma once
// A pressable button: a rounded face with an icon or caption, press
// feedback (a pressed look shown after 0.3 s, or at once) and a click pulse
// (scale 1.25 over 0.3 s, back to 1 over 0.25 s) and a click sound (an
// AFXButton child, "click" unless the screen picks another kind). The node
// itself takes the touches; its parts do not. onTap is raised on every
// click. Owned by its screen.
#include <functional>
#include <string>

#include "engine/Label.h"
#include "engine/Paint.h"
#include "engine/RoundedRect.h"
#include "engine/Signal.h"
#include "engine/Tween.h"
#include "presentation/AFXButton.h"

namespace letterfall {

class UIViewButton : public engine::RoundedRect {
 public:
  static constexpr double kPressedImageDelay = 0.3;

  // A button of `size`, face colour `face`, with `icon` (an icon-font glyph
  // or a short text) drawn in `iconColor`.
  UIViewButton(std::string name, engine::Vector2 size, engine::Color face, std::string icon,
               engine::Color iconColor = engine::Color::White());

  engine::Label* iconLabel() const { return icon_; }
  // A second, smaller line under the icon (the hint price, a badge).
  engine::Label* AddCaption(const std::string& text, float fontSize);
  engine::RoundedRect* pointerDownImage() const { return pressed_; }
  // The click sound's kind (UIAFX::ui_click by default).
  void SetClickSound(UIAFX type) {
    if (clickSound_) clickSound_->UIAFXType = type;
  }
  // For buttons whose handler plays its own sound ("play", "shuffle", ...).
  void RemoveClickSound();
  const AFXButton* clickSound() const { return clickSound_; }

  bool ScaleWhenPointerClick = true;
  bool DelayShowPointerDownImage = true;
  bool pointerDown = false;

  engine::Signal<void()> onTap;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void Press();
  void Release();
  void Click();

  engine::Label* icon_ = nullptr;
  engine::RoundedRect* pressed_ = nullptr;
  AFXButton* clickSound_ = nullptr;
  engine::Tween pulse_;
  engine::ScopedConnections connections_;
};

}  // namespace letterfall
