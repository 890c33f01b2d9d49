/*
 * Builds the tip panel in its constructor: wrapped text above, a button below, and a tap that ends
 * in GotIt, which destroys the panel and so must be the handler's last act on it.
 */
#include "engagement/TipsView.h"

#include "engine/Palette.h"

namespace letterfall {

TipsView::TipsView(const std::string& text, const std::string& gotIt)
    : RoundedRect("TipsView", engine::Paint::Solid(engine::palette::kTipsPanel), 36) {
  SetSize({800, 260});
  touchable = true;
  content = CreateChild<engine::Label>("TipText", text);
  content->SetSize({720, 130});
  content->anchoredPosition = {0, 45};
  content->style.fontSize = 42;
  content->style.wrap = true;
  content->style.bestFit = true;
  content->style.color = engine::palette::kGuideInk;
  gotItButton = CreateChild<UIViewButton>("GotItButton", engine::Vector2{300, 90},
                                          engine::palette::kGuideButton, gotIt);
  gotItButton->cornerRadius = 45;
  // The centres lie 120 apart and the half heights add up to 65 + 45 = 110, which leaves 10
  // between text and button.
  gotItButton->anchoredPosition = {0, -75};
  gotItButton->iconLabel()->style.fontSize = 40;
  gotItButton->onTap.Connect([this] { GotIt(); }).Release();
}

}  // namespace letterfall
