/*
 * Builds each control in two layers: an outer slot node that carries the position and the slide,
 * and inside it the button or pill the player sees. Slot files the outer node with the view
 * controller under a fixed index, so the movement is handled apart from the content. Taps go
 * straight to methods of the controller, while the labels and nodes whose content changes later
 * are handed back in ScreenButtons. Their texts start blank or as a placeholder, for the caller to
 * fill.
 */
#include "app/wiring/ScreenButtonsBuilder.h"

#include "engine/Circle.h"
#include "engine/Palette.h"
#include "engine/RoundedRect.h"
#include "screens/UIViewAnimatableButton.h"
#include "screens/UIViewButton.h"
#include "screens/UIViewController.h"

namespace letterfall::app {

namespace {

// Icon-font glyphs (U+F060 arrow-left, U+F074 random, U+F0EB light bulb, U+F005 star).
constexpr const char* kBackIcon = "\xEF\x81\xA0";
constexpr const char* kShuffleIcon = "\xEF\x81\xB4";
constexpr const char* kHintIcon = "\xEF\x83\xAB";
constexpr const char* kBonusIcon = "\xEF\x80\x85";

// The index is the key in ButtonAnimationController: the calls below use 2 to 6, and a second slot
// given the same index would replace the first there.
UIViewAnimatableButton* Slot(UIViewController& views, int index, const std::string& name,
                             engine::Vector2 canvasPosition, engine::Vector2 slide) {
  auto* slot = views.CreateChild<UIViewAnimatableButton>(name + "Slot");
  // Buttons of the top bar keep to the top of screens of any height.
  const bool top = canvasPosition.y > 960;
  slot->SetAnchors({0, top ? 1.0f : 0.0f}, {0, top ? 1.0f : 0.0f});
  slot->SetSize({0, 0});
  // canvasPosition counts up from the bottom of a canvas 1920 high, so a slot anchored to the top
  // needs its offset from the top edge instead: the back button's 1840 becomes -80, while the
  // hint's 150 stays as it is.
  slot->homePosition = top ? canvasPosition - engine::Vector2{0, 1920} : canvasPosition;
  slot->slideOffset = slide;
  slot->SetEntered(false);
  views.ButtonAnimationController[index] = slot;
  return slot;
}

UIViewButton* Button(engine::Node* slot, const std::string& name, engine::Vector2 size,
                     engine::Color face, const char* icon) {
  return slot->CreateChild<UIViewButton>(name, size, face, icon);
}

// Returns the label, not the disc. The disc is the label's parent and starts hidden, so setting
// the text alone does not bring the badge up.
engine::Label* Badge(engine::Node* button) {
  auto* badge =
      button->CreateChild<engine::Circle>("Badge", engine::Paint::Solid(engine::palette::kBadge));
  badge->SetAnchors({1, 1}, {1, 1});
  badge->SetSize({58, 58});
  badge->anchoredPosition = {-8, -8};
  engine::TextStyle style;
  style.fontSize = 34;
  style.color = engine::Color::White();
  auto* label = badge->CreateChild<engine::Label>("Count", "", style);
  label->StretchToParent();
  badge->visible = false;
  return label;
}

}  // namespace

// Takes ownership of the icon, which must already have its size: only its anchor and position are
// set here. The corner radius is half the height, so the ends are round (a height of 88 gives 44).
CounterPill BuildCounterPill(engine::Node* parent, const std::string& name,
                             const std::string& valueName, engine::Vector2 size,
                             std::unique_ptr<engine::Node> icon) {
  CounterPill out;
  auto* pill = parent->CreateChild<engine::RoundedRect>(
      name,
      engine::Paint::Gradient(engine::GradientKind::Vertical,
                              engine::Color(0.05f, 0.07f, 0.16f, 0.7f),
                              engine::Color(0.12f, 0.15f, 0.28f, 0.7f)),
      size.y * 0.5f);
  pill->SetSize(size);
  engine::Node* mark = pill->AddChild(std::move(icon));
  mark->SetAnchors({0, 0.5f}, {0, 0.5f});
  mark->anchoredPosition = {44, 0};
  engine::TextStyle style;
  style.fontSize = 50;
  style.color = engine::Color::White();
  style.align = engine::TextAlign::MiddleCenter;
  out.value = pill->CreateChild<engine::Label>(valueName, "", style);
  out.value->StretchToParent();
  // Narrows the stretched label by 100, and the next line shifts it right by 40 to clear the icon:
  // a pill 300 wide leaves 200 for the text.
  out.value->sizeDelta = {-100, 0};
  out.value->anchoredPosition = {40, 0};
  out.pill = pill;
  return out;
}

ScreenButtons BuildScreenButtons(UIViewController& views) {
  ScreenButtons out;
  const engine::Vector2 fromLeft{-300, 0}, fromRight{300, 0}, fromTop{0, 300};

  UIViewButton* back = Button(Slot(views, 2, "BackButton", {90, 1840}, fromTop), "BackButton",
                              {116, 116}, engine::palette::kCornerButton, kBackIcon);
  // The handler holds views by reference; the button sits in the subtree of views, so it must not
  // be moved to a parent that outlives the controller. The same goes for the other taps below.
  back->onTap.Connect([&views] { views.GoBack(); }).Release();

  // The coin counter: a pill with a coin and the balance.
  auto coin = std::make_unique<engine::Circle>(
      "Coin", engine::Paint::Gradient(engine::GradientKind::Radial, engine::palette::kStarLight,
                                      engine::palette::kCounterCoinRim));
  coin->SetSize({76, 76});
  CounterPill counter = BuildCounterPill(Slot(views, 3, "CoinCounter", {890, 1840}, fromTop),
                                         "CoinTarget", "CoinText", {300, 88}, std::move(coin));
  out.coinText = counter.value;
  out.coinTarget = counter.pill;

  UIViewButton* shuffle =
      Button(Slot(views, 4, "ShuffleButton", {118, 150}, fromLeft), "ShuffleButton", {132, 132},
             engine::palette::kShuffleButton, kShuffleIcon);
  shuffle->onTap.Connect([&views] { views.ShuffleWord(); }).Release();
  shuffle->RemoveClickSound();  // the shuffle has its own sound

  UIViewButton* hint = Button(Slot(views, 5, "HintButton", {962, 150}, fromRight), "HintButton",
                              {132, 132}, engine::palette::kHintButton, kHintIcon);
  out.hintPrice = hint->AddCaption("", 34);
  hint->onTap.Connect([&views] { views.TakeTheHint(); }).Release();
  hint->RemoveClickSound();  // a revealed letter sounds "hint"
  auto* countDown = hint->CreateChild<engine::RoundedRect>(
      "CountDown", engine::Paint::Solid(engine::palette::kBadge), 20);
  countDown->SetAnchors({0.5f, 1}, {0.5f, 1});
  countDown->SetSize({130, 42});
  countDown->anchoredPosition = {0, 26};
  engine::TextStyle countStyle;
  countStyle.fontSize = 28;
  countStyle.color = engine::Color::White();
  out.hintCountDown = countDown->CreateChild<engine::Label>("CountDownText", "--:--", countStyle);
  out.hintCountDown->StretchToParent();
  // The box starts hidden and is returned apart from its text, so the time can be set without
  // showing it.
  countDown->visible = false;
  out.hintCountDownObject = countDown;

  UIViewButton* bonus =
      Button(Slot(views, 6, "BonusWordButton", {118, 640}, fromLeft), "BonusWordButton", {128, 128},
             engine::palette::kBonusButton, kBonusIcon);
  bonus->onTap.Connect([&views] { views.CheckBonusWord(); }).Release();
  out.bonusButton = bonus;
  out.bonusBadge = Badge(bonus);
  return out;
}

}  // namespace letterfall::app
