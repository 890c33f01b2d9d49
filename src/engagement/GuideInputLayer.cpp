/*
 * Passes input to whichever guide is in front and keeps its place on the input stack while there
 * is one. The constructor's handlers push the slot when a guide is presented and remove it only
 * when a dismissal leaves no guide in front. No guide is stored here: each event method asks the
 * controller again, and without a guide the event goes on.
 */
#include "engagement/GuideInputLayer.h"

#include "engagement/GuideViewController.h"
#include "engagement/GuideViewScript.h"

namespace letterfall {

GuideInputLayer::GuideInputLayer(GuideViewController& guides, engine::InputLayers& layers)
    : guides_(guides), slot_(layers, *this, Rank::Guide) {
  connections_ += guides.onGuideViewPresent.Connect([this](const std::string&) { slot_.Push(); });
  connections_ += guides.onGuideViewDismiss.Connect([this](const std::string&) {
    if (!guides_.FrontGuide()) slot_.Remove();
  });
}

// With no guide in front the layer is not modal and so holds nothing back.
bool GuideInputLayer::Modal() const {
  GuideViewScript* guide = guides_.FrontGuide();
  return guide && guide->Modal();
}

bool GuideInputLayer::OnKey(engine::Key key) {
  GuideViewScript* guide = guides_.FrontGuide();
  if (!guide) return false;
  if (key == engine::Key::Back) return guide->CloseByBack();
  return false;
}

bool GuideInputLayer::OnLetter(char32_t) {
  if (GuideViewScript* guide = guides_.FrontGuide()) guide->LetterTyped();
  return false;  // the letter goes on unless the guide is still there and modal
}

engine::PressRoute GuideInputLayer::OnPress(engine::Vector2 point) {
  GuideViewScript* guide = guides_.FrontGuide();
  if (guide && guide->TakesPress(point)) return engine::PressRoute::Inside;
  return engine::PressRoute::Pass;
}

engine::Node* GuideInputLayer::LayerRoot() const { return guides_.FrontGuide(); }

}  // namespace letterfall
