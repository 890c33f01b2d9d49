#pragma once
// A popup frame: a darkened background that fades in to 0.8, a rounded
// panel that pops in, a title and a "CloseButton". It pushes itself on the
// popup stack when it becomes active; CloseView (guarded against the second
// call that the stack and the close button both make) fades the shadow out
// and switches the popup off when the fade ends. Subclasses fill `Body()`.
// Owned by the screen set's popup layer.
#include <string>

#include "engine/Label.h"
#include "engine/RoundedRect.h"
#include "engine/Tween.h"
#include "screens/IPopupView.h"
#include "screens/UIViewButton.h"

namespace letterfall {

class GUIShadowViewController : public engine::Node, public IPopupView {
 public:
  static constexpr float kShadowAlpha = 0.8f;
  static constexpr double kShadowFade = 0.5;
  // The close button overhangs the panel's top-right corner by this much,
  // less where the panel comes so near the screen's side that the button
  // would be cut: it then keeps kCloseScreenMargin from that side.
  static constexpr float kCloseOverhang = 35;
  static constexpr float kCloseScreenMargin = 16;

  GUIShadowViewController(std::string name, std::string title,
                          engine::Vector2 panelSize = {880, 1000});

  // How dark the backdrop gets, and how long the closing fade takes.
  float shadowAlpha = kShadowAlpha;
  double closeFade = kShadowFade;

  void CloseView() override;
  engine::Node* PopupNode() override { return this; }

  engine::RoundedRect* BackgroundShadow() const { return shadow_; }
  engine::Node* Body() const { return body_; }
  engine::RoundedRect* Panel() const { return panel_; }
  engine::Label* Title() const { return title_; }
  UIViewButton* CloseButton() const { return close_; }
  bool IsClosing() const { return closing_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::RoundedRect* shadow_ = nullptr;
  engine::RoundedRect* panel_ = nullptr;
  engine::Node* body_ = nullptr;
  engine::Label* title_ = nullptr;
  UIViewButton* close_ = nullptr;
  bool closing_ = false;
  void PlaceCloseButton();
  engine::Connection closeTap_;
};

}  // namespace letterfall
