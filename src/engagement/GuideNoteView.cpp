/*
 * Builds the note once from its Look, as a dimming layer with a panel on top, and places the panel
 * at start, when the control it points to can be measured. The button, Back, a press outside the
 * panel and a typed letter lead to the inherited Remove(), which raises the dismiss notification
 * before the node is destroyed. For outside presses and letters this depends on tapAnywhereCloses;
 * the button and Back work either way.
 */
#include "engagement/GuideNoteView.h"

#include <algorithm>

#include "engine/Circle.h"
#include "engine/Palette.h"
#include "engine/World.h"

namespace letterfall {

// The base class is initialised before look_, so name and type are copied out of the argument
// before it is moved from.
GuideNoteView::GuideNoteView(Look look)
    : GuideViewScript(look.name, look.type), look_(std::move(look)) {
  StretchToParent();
  auto* dim = CreateChild<engine::RoundedRect>(
      "Dim", engine::Paint::Solid(engine::Color(0.03f, 0.04f, 0.12f, 0.62f)));
  dim->StretchToParent();
  dim->touchable = true;  // the dimmed game is not pressed through it
  panel = CreateChild<engine::RoundedRect>(
      "Panel",
      engine::Paint::Gradient(engine::GradientKind::Vertical, engine::palette::kNotePanelTop,
                              engine::Color::White()),
      44);
  panel->SetSize({860, 360});
  panel->touchable = true;  // a tap on the panel is not a tap on the dimming
  auto* badge = panel->CreateChild<engine::Circle>(
      "Badge",
      engine::Paint::Gradient(engine::GradientKind::Radial, engine::palette::kNoteBadgeLight,
                              engine::palette::kNoteBadgeDeep));
  badge->SetSize({130, 130});
  badge->anchoredPosition = {0, 180};
  auto* icon = badge->CreateChild<engine::Label>("Icon", look_.icon);
  icon->style.face = engine::FontFace::Icons;
  icon->style.fontSize = 70;
  icon->style.color = look_.iconColor;
  icon->SetSize({130, 130});
  content = panel->CreateChild<engine::Label>("Content", look_.text);
  content->SetSize({760, 170});
  content->anchoredPosition = {0, 30};
  content->style.fontSize = 46;
  content->style.wrap = true;
  content->style.bestFit = true;
  content->style.color = engine::palette::kGuideInk;
  button = panel->CreateChild<UIViewButton>(look_.buttonName, engine::Vector2{360, 110},
                                            engine::palette::kGuideButton, look_.buttonText);
  button->cornerRadius = 55;
  button->defaultButton = true;
  button->anchoredPosition = {0, -110};
  button->iconLabel()->style.fontSize = 46;
  button->onTap
      .Connect([this] {
        // Gone first: the screen's buttons answer again once no guide shows,
        // so the button's action (opening the shop) is not refused.
        Remove();
        if (onButton) onButton();
      })
      .Release();
}

bool GuideNoteView::CloseByBack() {
  Remove();
  return true;
}

bool GuideNoteView::TakesPress(engine::Vector2 point) {
  // With tapAnywhereCloses off, every point counts as the guide's own, so nothing reaches the
  // game. Otherwise false lets the press that closed the note carry on to what lies below.
  if (panel->HitTest(point) || !look_.tapAnywhereCloses) return true;
  Remove();
  return false;
}

void GuideNoteView::LetterTyped() {
  if (look_.tapAnywhereCloses) Remove();
}

void GuideNoteView::OnStart() {
  // Placed once the screens below have laid themselves out.
  engine::Node* target = nullptr;
  if (!look_.target.empty() && GetWorld()) target = GetWorld()->Root().FindDescendant(look_.target);
  // Without a usable target the panel is centred and lifted by raiseBy alone; gap plays no part.
  if (!target || !target->ActiveInHierarchy()) {
    panel->anchoredPosition = {0, raiseBy};
    return;
  }
  engine::Vector2 local = InverseTransformPoint(target->WorldPosition());
  // The highest centre that keeps 40 units between the panel's top and the top of the view. With a
  // view 1920 high and the panel's 360, that is 960 - 180 - 40 = 740. A target at 100 with gap 150
  // and no raise gives 100 + 150 + 180 = 430; one at 500 would give 830 and is held at 740.
  const float half = Size().y * 0.5f - panel->Size().y * 0.5f - 40;
  float y = std::min(local.y + look_.gap + panel->Size().y * 0.5f + raiseBy, half);
  panel->anchoredPosition = {0, y};
}

}  // namespace letterfall
