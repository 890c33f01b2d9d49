#pragma once
// GuideInputLayer: the guides' place on the input stack. While a guide is
// on screen the layer stands over the popups and asks the guide in front
// what to do with each event (GuideViewScript's input part): a note takes
// Back and Enter, and lets a swipe or a typed word through after taking
// itself away; a tracing guide lets everything through. Built by the
// wiring over the guide controller and the input stack, which both outlive
// it.
#include "engine/InputLayers.h"
#include "engine/Signal.h"

namespace letterfall {

class GuideViewController;

class GuideInputLayer : public engine::InputLayer {
 public:
  GuideInputLayer(GuideViewController& guides, engine::InputLayers& layers);

  std::string_view LayerName() const override { return "Guide"; }
  bool Modal() const override;
  bool OnKey(engine::Key key) override;
  bool OnLetter(char32_t letter) override;
  engine::PressRoute OnPress(engine::Vector2 point) override;
  engine::Node* LayerRoot() const override;

 private:
  GuideViewController& guides_;
  engine::InputLayerSlot slot_;
  engine::ScopedConnections connections_;
};

}  // namespace letterfall
