/*
 * Puts together the two nodes a popup shares with others, gives the panel its opening, and fades
 * both out again. Build returns plain pointers, and the nodes hang under the popup it was given.
 */
#include "presentation/PopupFrame.h"

#include "engine/Palette.h"
#include "engine/World.h"
#include "presentation/GUIElementScaleSequenceAnimation.h"

namespace letterfall {

PopupFrame PopupFrame::Build(engine::Node& popup, engine::Vector2 size) {
  PopupFrame frame;
  frame.shadow = popup.CreateChild<engine::RoundedRect>(
      "BackgroundShadow", engine::Paint::Solid(engine::Color(0.02f, 0.03f, 0.08f)));
  frame.shadow->StretchToParent();
  frame.shadow->touchable = true;
  frame.panel = popup.CreateChild<engine::RoundedRect>(
      "Panel",
      engine::Paint::Gradient(engine::GradientKind::Vertical, engine::palette::kPanelTop,
                              engine::Color::White()),
      48);
  frame.panel->SetSize(size);
  AddAppearAnimation(*frame.panel);
  return frame;
}

void PopupFrame::AddAppearAnimation(engine::Node& panel) {
  // Each play starts from the scale the panel had when the animation was made.
  panel.localScale = {0.6f, 0.6f};
  // The panel must stand at 0.6 during this call; it goes back to 1 right after, so full size is
  // its resting scale.
  auto* appear = panel.CreateChild<GUIElementScaleSequenceAnimation>();
  panel.localScale = {1, 1};
  appear->playOnActivation = true;
  appear->allSequence = {{.x = 1.05f, .y = 1.05f, .duration = 0.2f},
                         {.x = 1, .y = 1, .duration = 0.1f}};
}

void PopupFrame::FadeOut(engine::Node& popup, engine::Node& shadow, float seconds) {
  engine::World* world = popup.GetWorld();
  if (!world) {
    popup.SetActive(false);
    return;
  }
  engine::Node* node = &popup;
  world->Tweens().Fade(node, 0, seconds);
  // Both fades last equally long, and this one alone switches the popup off at its end.
  world->Tweens().Fade(&shadow, 0, seconds).OnComplete([node] { node->SetActive(false); });
}

}  // namespace letterfall
