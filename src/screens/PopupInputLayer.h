#pragma once
// PopupInputLayer: the popup stack's place on the input stack. While a
// popup is in front the layer stands over the screen and is modal: a press
// hits only the front popup's nodes (its dim closes it by the popup's own
// rule), except a press on the bonus-word button while its own popup is in
// front, which goes to that button (it closes the popup again); Back closes the front popup (unless
// a view has switched the back key off), and Enter presses the popup's declared default button, or
// closes a popup that has none. Built by the wiring over the popup stack,
// the application controller (the back key's switch) and the input stack,
// which all outlive it.
#include "engine/InputLayers.h"
#include "engine/Signal.h"

namespace letterfall {

class ApplicationController;
class UIViewController;

class PopupInputLayer : public engine::InputLayer {
 public:
  PopupInputLayer(UIViewController& views, const ApplicationController& app,
                  engine::InputLayers& layers);

  std::string_view LayerName() const override { return "Popup"; }
  bool OnKey(engine::Key key) override;
  engine::PressRoute OnPress(engine::Vector2 point) override;
  engine::Node* LayerRoot() const override;

 private:
  UIViewController& views_;
  const ApplicationController& app_;
  engine::InputLayerSlot slot_;
  engine::ScopedConnections connections_;
};

}  // namespace letterfall
