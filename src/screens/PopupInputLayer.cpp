/*
 * Ties the popup stack to the input stack: onPopupViewOnScreen pushes the slot and
 * onPopupViewClear removes it. Keys and presses are then answered from the popup in front at that
 * moment, which LayerRoot asks for anew, so no popup pointer is kept here that could go stale.
 */
#include "screens/PopupInputLayer.h"

#include "screens/ApplicationController.h"
#include "screens/UIViewController.h"

namespace letterfall {

PopupInputLayer::PopupInputLayer(UIViewController& views, const ApplicationController& app,
                                 engine::InputLayers& layers)
    : views_(views), app_(app), slot_(layers, *this, Rank::Popup) {
  connections_ += views.onPopupViewOnScreen.Connect([this] { slot_.Push(); });
  connections_ += views.onPopupViewClear.Connect([this] { slot_.Remove(); });
}

bool PopupInputLayer::OnKey(engine::Key key) {
  switch (key) {
    case engine::Key::Back:
      // With the back key switched off the popup stays, yet the key still counts as handled and
      // goes no further.
      if (!app_.disableEscape()) views_.TryHidePresentingView();
      return true;
    case engine::Key::Enter:
      // A popup without a confirming button is closed by Enter as by Back.
      if (DefaultButton()) return false;
      views_.TryHidePresentingView();
      return true;
    default:
      return false;
  }
}

namespace {
bool Covers(const engine::Node& node, engine::Vector2 point) {
  // An inactive node rules out its whole subtree, while an untouchable one may still have a
  // touchable child under the point.
  if (!node.ActiveInHierarchy()) return false;
  if (node.touchable && node.HitTest(point)) return true;
  for (const engine::Node* child : node.Children())
    if (Covers(*child, point)) return true;
  return false;
}
}  // namespace

engine::PressRoute PopupInputLayer::OnPress(engine::Vector2 point) {
  const engine::Node* toggle = views_.ButtonAnimationController[UIViewController::kBonusWordButton];
  engine::Node* front = LayerRoot();
  if (front && front == views_.BonusWordDictionaryPage && toggle && Covers(*toggle, point))
    return engine::PressRoute::Beneath;
  return engine::PressRoute::Inside;
}

engine::Node* PopupInputLayer::LayerRoot() const {
  IPopupView* front = views_.FrontPopup();
  return front ? front->PopupNode() : nullptr;
}

}  // namespace letterfall
