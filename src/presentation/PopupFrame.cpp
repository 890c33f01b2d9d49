/*
 * Builds a popup's backdrop and panel, and fades a popup away when it closes.
 */
#include "presentation/PopupFrame.h"

#include "engine/World.h"

namespace letterfall {

PopupFrame PopupFrame::Build(engine::Node& popup, engine::Vector2 size) {
  PopupFrame frame;
  // Created first, so that the panel added after it lies in front.
  frame.shadow = popup.CreateChild<engine::RoundedRect>(
      "BackgroundShadow", engine::Paint::Solid(engine::Color(0.02f, 0.03f, 0.08f)));
  frame.shadow->StretchToParent();
  frame.shadow->touchable = true;
  frame.panel = popup.CreateChild<engine::RoundedRect>(
      "Panel",
      engine::Paint::Gradient(engine::GradientKind::Vertical,
                              engine::Color::FromBytes(232, 236, 246),
                              engine::Color::FromBytes(255, 255, 255)),
      48);
  frame.panel->SetSize(size);
  return frame;
}

void PopupFrame::FadeOut(engine::Node& popup, engine::Node& shadow, float seconds) {
  engine::World* world = popup.GetWorld();
  // Tweens need a world; without one no completion callback would come to switch the popup off.
  if (!world) {
    popup.SetActive(false);
    return;
  }
  engine::Node* node = &popup;
  world->Tweens().Fade(node, 0, seconds);
  // Both fades last equally long, so one callback is enough. It holds a plain pointer, so the
  // popup must still exist when it runs.
  world->Tweens().Fade(&shadow, 0, seconds).OnComplete([node] { node->SetActive(false); });
}

}  // namespace letterfall
