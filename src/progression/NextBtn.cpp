/*
 * Builds the completion screen's buttons once, in the constructor, and afterwards only switches
 * and relabels them. Each SetViewAs call turns one group on and the other two off; the next and
 * collect views then refresh the captions that depend on the configuration and show their video
 * button only if a rewarded video is ready. Enabling the node makes it opaque and touchable,
 * disabling it does the reverse. The coin shower runs from one of three buttons to the coin
 * counter passed in.
 */
#include "progression/NextBtn.h"

#include "engine/Circle.h"
#include "engine/Icons.h"
#include "engine/Palette.h"
#include "engine/Random.h"
#include "progression/CompletionCase.h"
#include "screens/CoinShower.h"

namespace letterfall {

namespace {

UIViewButton* MakeButton(engine::Node* parent, const std::string& name, engine::Vector2 size,
                         engine::Color face, const std::string& caption, engine::Vector2 at) {
  auto* button = parent->CreateChild<UIViewButton>(name, size, face, "");
  // Half the height gives fully round ends: a 150 high button gets a radius of 75.
  button->cornerRadius = size.y * 0.5f;
  button->anchoredPosition = at;
  button->iconLabel()->text = caption;
  button->iconLabel()->style.fontSize = 56;
  button->RemoveClickSound();  // the completion's handlers play "click" or "play"
  return button;
}

}  // namespace

NextBtn::NextBtn(const ScreensContext& context, engine::Node& coinTarget)
    : Node("NextBtn"), context_(context), coinTarget_(coinTarget) {
  SetSize({1000, 400});
  Build();
}

void NextBtn::Build() {
  const ScreensContext& ctx = context_;
  const engine::Color green = engine::palette::kConfirm;
  const engine::Color orange = engine::palette::kNextCollect;
  const engine::Color purple = engine::palette::kNextDaily;
  for (int i = 0; i < 3; ++i) {
    BtnGroups[i] = CreateChild<engine::Node>(i == 0   ? "NextGroup"
                                             : i == 1 ? "CollectGroup"
                                                      : "DailyGroup");
    BtnGroups[i]->StretchToParent();
  }
  continueButton = MakeButton(BtnGroups[0], "ContinueButton", {520, 150}, green,
                              ctx.Text("CONTINUE", "CONTINUE"), {0, 40});
  continueButton->defaultButton = true;
  RewardAdBtns[0] = MakeButton(BtnGroups[0], "VideoButton", {380, 120}, purple, "+0", {0, -130});
  // The caption keeps its raw "{0}" until SetViewAsCollectBonusLevelCompleted fills in the amount.
  collectButton = MakeButton(BtnGroups[1], "CollectButton", {560, 150}, orange,
                             ctx.Text("COLLECT", "COLLECT {0}"), {0, 40});
  collectButton->defaultButton = true;
  RewardAdBtns[1] = MakeButton(BtnGroups[1], "CollectVideoButton", {380, 120}, purple,
                               std::string(engine::icons::kVideo) + "  x2", {0, -130});
  dailyButton = MakeButton(BtnGroups[2], "CalendarButton", {520, 150}, green,
                           ctx.Text("CONTINUE", "CONTINUE"), {0, 40});
  // Indexes for PlayCoinAnimation, which differ from the group indexes: 0 is the next view's video
  // button, 1 the collect button, 2 the collect view's video button.
  coinGeneratePlaces = {RewardAdBtns[0], collectButton, RewardAdBtns[1]};
  for (int i = 0; i < 3; ++i) BtnGroups[i]->SetActive(false);
}

void NextBtn::OnEnable() {
  // Touches come back with every enable, so an earlier SetInteractive(false) does not outlast a
  // hide and show.
  opacity = 1;
  SetInteractive(true);
}

void NextBtn::OnDisable() {
  opacity = 0;
  SetInteractive(false);
}

void NextBtn::SetInteractive(bool interactive) {
  interactive_ = interactive;
  for (UIViewButton* button :
       {continueButton, collectButton, dailyButton, RewardAdBtns[0], RewardAdBtns[1]}) {
    // The button pointers start as null and are filled by Build, hence the check.
    if (button) button->touchable = interactive;
  }
}

void NextBtn::ShowOnly(int group) {
  for (int i = 0; i < 3; ++i) BtnGroups[i]->SetActive(i == group);
}

void NextBtn::SetViewAsNext() {
  ShowOnly(0);
  bool ready = context_.shop.RewardVideoReady();
  RewardAdBtns[0]->SetActive(ready);
  // Without a configuration the base is 0, so the label is made from 0 + 10 = 10.
  float coins = context_.config ? context_.config().video_reward_coins : 0;
  // The camera says the coins come with a video.
  RewardAdBtns[0]->iconLabel()->text =
      std::string(engine::icons::kVideo) + "  " + CompletionCase::VideoLabel(coins + 10);
}

void NextBtn::SetViewAsCollectBonusLevelCompleted() {
  ShowOnly(1);
  bool ready = context_.shop.RewardVideoReady();
  RewardAdBtns[1]->SetActive(ready);
  float coins = context_.config ? context_.config().chapter_reward_coins : 0;
  // substr(1) drops the first character of the label, so VideoLabel must return at least one
  // character: substr throws on an empty string.
  collectButton->iconLabel()->text = FormatText(context_.Text("COLLECT", "COLLECT {0}"),
                                                CompletionCase::VideoLabel(coins).substr(1));
}

void NextBtn::SetViewAsDaily() { ShowOnly(2); }

void NextBtn::PlayCoinAnimation(int place) {
  if (place < 0 || place > 2 || !coinGeneratePlaces[place]) return;
  engine::Node* from = coinGeneratePlaces[place];
  // The shower is placed in the button's own group, because anchoredPosition is measured in that
  // parent.
  engine::Node* parent = from->Parent();
  CoinShower::Style style;
  style.minScale = 0.25f;
  style.maxScale = 0.35f;
  style.duration = duration;
  style.fadeInShare = 0.5;
  style.endScale = 0.7f;
  CoinShower::Sources sources;
  sources.randomRange = [](float lo, float hi) { return engine::Random::Current().Range(lo, hi); };
  // The sound callback holds the context and not this node, so it does not depend on the node
  // still being there when a coin sounds.
  const ScreensContext* ctx = &context_;
  sources.playSound = [ctx](const std::string& name) { ctx->Play(name); };
  sources.makeCoin = [] {
    auto* coin = new engine::Circle(
        "Coin", engine::Paint::Gradient(engine::GradientKind::Radial, engine::palette::kCoinLight,
                                        engine::palette::kCoinDark));
    coin->SetSize({120, 120});
    return coin;
  };
  CoinShower::Play(parent, from->anchoredPosition, from->Size().x, &coinTarget_, style, sources);
}

}  // namespace letterfall
