/*
 * Runs the gift popup as a chain of signals and timed steps: calculateDailyReward fixes the prize
 * and wires the boxes, a tap leads through PickABox to openGiftBox, and the prize view ends in
 * ShowButton. From there TakeReward, the two video outcomes and CloseView all meet in Pay, which
 * lets only the first one through. The flags drawn_, opened_, paid_ and closing_ hold the progress
 * and turn away second payments and calls coming back from the popup stack. Where there is no
 * world, the prize views skip their tweens and go straight to the buttons.
 */
#include "daily/DailyRewardViewController.h"

#include <cmath>

#include "engine/Circle.h"
#include "engine/GUIBezierPathTool.h"
#include "engine/Icons.h"
#include "engine/Line.h"
#include "engine/Palette.h"
#include "engine/Star.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "play/PlayerCoinText.h"
#include "progression/ProgressionContext.h"
#include "screens/CoinShower.h"
#include "screens/GUIEventHandler.h"
#include "screens/UIViewController.h"

namespace letterfall {

namespace {

engine::Label* MakeLabel(engine::Node* parent, const std::string& name, engine::Vector2 size,
                         engine::Vector2 at, float fontSize, engine::Color color) {
  auto* label = parent->CreateChild<engine::Label>(name);
  label->SetSize(size);
  label->anchoredPosition = at;
  label->style.fontSize = fontSize;
  label->style.color = color;
  return label;
}

// Hands back a bare pointer that somebody must take over: the constructor wraps it in a
// unique_ptr, and PlayCoinAnimation gives the coin shower a function that calls this. The face is
// 0.72 of the coin, so a coin of 100 gets a face of 72.
engine::Node* MakeCoin(float size) {
  auto* coin = new engine::Circle(
      "Coin", engine::Paint::Gradient(engine::GradientKind::Radial, engine::palette::kGiftCoinLight,
                                      engine::palette::kGiftCoinDark));
  coin->SetSize({size, size});
  auto* rim = coin->CreateChild<engine::Circle>(
      "Face", engine::Paint::Gradient(engine::GradientKind::Radial, engine::palette::kGiftCoinFace,
                                      engine::palette::kGiftCoinShine));
  rim->SetSize({size * 0.72f, size * 0.72f});
  return coin;
}

}  // namespace

DailyRewardViewController::DailyRewardViewController(
    const ProgressionContext& context, Purse& purse, Video& video, engine::Random& random,
    UIViewController& views, GUIEventHandler& events, engine::Node& coinTarget,
    engine::Sink<void()> languageChanged)
    : Node("DailyRewardPopup"),
      context_(context),
      purse_(purse),
      video_(video),
      random_(random),
      views_(views),
      events_(events),
      coinTarget_(coinTarget),
      languageChanged_(languageChanged) {
  // Built closed: the launch rule opens it.
  SetActive(false);
  StretchToParent();
  frame_ = PopupFrame::Build(*this, {940, 1180});
  engine::Node* panel = frame_.panel;
  const engine::Color ink = engine::palette::kInk;

  auto* ribbon = panel->CreateChild<engine::RoundedRect>(
      "Ribbon",
      engine::Paint::Gradient(engine::GradientKind::Vertical, engine::palette::kRibbonTop,
                              engine::palette::kRibbonBottom),
      40);
  ribbon->SetSize({760, 130});
  ribbon->anchoredPosition = {0, 590};
  auto* title = MakeLabel(ribbon, "Title", {720, 120}, {0, 0}, 64, engine::Color::White());
  title->style.face = engine::FontFace::Display;
  title->style.bestFit = true;
  // RefreshTexts finds the title by this name, as no member keeps a pointer to it.
  title->SetName("GiftTitle");

  msgText = MakeLabel(panel, "Message", {860, 110}, {0, 400}, 64, ink);
  msgText->style.face = engine::FontFace::Display;
  msgText->style.bestFit = true;
  pickText = MakeLabel(panel, "PickText", {860, 80}, {0, 290}, 44, engine::palette::kInkMuted);
  pickText->style.bestFit = true;

  // Sparkles thrown out when the box opens.
  for (int i = 0; i < 8; ++i) {
    auto* sparkle = panel->CreateChild<engine::Star>(
        "Sparkle", engine::Paint::Solid(engine::palette::kSparkle), 4);
    sparkle->SetSize({54, 54});
    // An eighth of a turn (pi / 4) per sparkle puts the eight on an oval round the middle box:
    // number 0 lands at (260, 40), number 2 at about (0, 240).
    const float angle = i * 0.785398f;
    sparkle->anchoredPosition = {260 * std::cos(angle), 40 + 200 * std::sin(angle)};
    sparkle->SetActive(false);
    particleObjects.push_back(sparkle);
  }

  for (int i = 0; i < 3; ++i) {
    candidateBoxes[i] = panel->CreateChild<DailyRewardBox>(i);
    // Places the boxes at x = -290, 0 and 290. Their height of 40 is also that of the prize views,
    // so the picked box, which slides to x = 0 at its own height, ends where the prize appears.
    candidateBoxes[i]->anchoredPosition = {-290.0f + i * 290.0f, 40};
  }

  // The coin reward: a turning burst behind a large coin, and "+N".
  rotateCoinObject = panel->CreateChild<engine::Node>("CoinReward");
  rotateCoinObject->SetSize({400, 400});
  rotateCoinObject->anchoredPosition = {0, 40};
  auto* burst = rotateCoinObject->CreateChild<engine::Star>(
      "Burst",
      engine::Paint::Gradient(engine::GradientKind::Radial, engine::palette::kGiftBurst,
                              engine::palette::kGiftBurstFade),
      12);
  burst->SetSize({420, 420});
  burst->innerRatio = 0.55f;
  engine::Node* coin = rotateCoinObject->AddChild(std::unique_ptr<engine::Node>(MakeCoin(210)));
  coin->SetName("RewardCoin");
  rewardText = MakeLabel(rotateCoinObject, "RewardText", {500, 110}, {0, -190}, 84,
                         engine::palette::kGiftAmount);
  rewardText->style.face = engine::FontFace::Display;
  rotateCoinObject->SetActive(false);

  // The half-price reward: the hint bulb, the old price struck out, the new one.
  halfPriceObject = panel->CreateChild<engine::Node>("HalfPriceReward");
  halfPriceObject->SetSize({800, 420});
  halfPriceObject->anchoredPosition = {0, 40};
  auto* bulb = halfPriceObject->CreateChild<engine::Circle>(
      "Bulb", engine::Paint::Gradient(engine::GradientKind::Radial, engine::palette::kBulbLight,
                                      engine::palette::kBulbDeep));
  bulb->SetSize({200, 200});
  bulb->anchoredPosition = {-240, 60};
  auto* icon = bulb->CreateChild<engine::Label>("Icon", engine::icons::kLightbulb);
  icon->StretchToParent();
  icon->style.face = engine::FontFace::Icons;
  icon->style.fontSize = 110;
  icon->style.color = engine::Color::White();
  normalPriceText = MakeLabel(halfPriceObject, "NormalPrice", {200, 90}, {20, 60}, 64,
                              engine::palette::kStruckPrice);
  auto* strike = normalPriceText->CreateChild<engine::RoundedRect>(
      "Strike", engine::Paint::Solid(engine::palette::kRibbonTop), 4);
  strike->SetSize({120, 8});
  strike->localRotation = 12;
  auto* arrow = MakeLabel(halfPriceObject, "Arrow", {80, 90}, {130, 60}, 56, ink);
  arrow->style.face = engine::FontFace::Icons;
  arrow->text = "\xEF\x81\xA1";  // arrow right
  halfPriceText = MakeLabel(halfPriceObject, "HalfPrice", {200, 120}, {260, 60}, 96,
                            engine::palette::kGiftAmount);
  halfPriceText->style.face = engine::FontFace::Display;
  halfPriceMessageText = MakeLabel(halfPriceObject, "Message", {800, 130}, {0, -140}, 46, ink);
  halfPriceMessageText->style.wrap = true;
  halfPriceObject->SetActive(false);

  auto* buttons = panel->CreateChild<engine::Node>("Buttons");
  buttons->SetSize({900, 200});
  buttons->anchoredPosition = {0, -500};
  CollectBtnRect = buttons->CreateChild<UIViewButton>("CollectButton", engine::Vector2{360, 140},
                                                      engine::palette::kConfirm, "");
  CollectBtnRect->cornerRadius = 70;
  CollectBtnRect->defaultButton = true;
  CollectBtnRect->iconLabel()->style.fontSize = 56;
  CollectBtnRect->onTap.Connect([this] { TakeReward(); }).Release();
  CollectBtnRect->SetActive(false);
  coinGeneratePlace = CollectBtnRect;
  WatchVideoBtnObject = buttons->CreateChild<UIViewButton>("VideoButton", engine::Vector2{360, 140},
                                                           engine::palette::kRewardBlue, "");
  WatchVideoBtnObject->cornerRadius = 70;
  WatchVideoBtnObject->anchoredPosition = {200, 60};
  WatchVideoBtnObject->iconLabel()->style.fontSize = 52;
  WatchVideoBtnObject->onTap.Connect([this] { WatchVideo(); }).Release();
  WatchVideoBtnObject->SetActive(false);

  coinParticle = panel->CreateChild<engine::Star>(
      "CoinParticle", engine::Paint::Solid(engine::palette::kCoinParticle), 4);
  coinParticle->SetSize({90, 90});
  coinParticle->SetActive(false);

  auto* close = panel->CreateChild<UIViewButton>("CloseButton", engine::Vector2{100, 100},
                                                 engine::palette::kClose, engine::icons::kClose);
  close->SetAnchors({1, 1}, {1, 1});
  close->anchoredPosition = {-10, -10};
  close->onTap.Connect([this] { CloseView(); }).Release();
}

std::string DailyRewardViewController::Text(const std::string& key,
                                            const std::string& fallback) const {
  return context_.Text(key, fallback);
}

const ConfigClass& DailyRewardViewController::Config() const { return context_.config(); }

// Walks the running total of the weights, scaled to 1000, and takes the first entry whose limit
// lies above `r`. The weights need not add up to 1: with 1, 1 and 2 the limits are 250, 500 and
// 1000, so 249 gives entry 0, 250 gives entry 1 and 500 gives entry 2. Beside others with weight,
// an entry of weight 0 cannot win. An empty table also gives 0, so the caller has to check for
// that first.
int DailyRewardViewController::DrawIndex(const std::vector<DailyRewardItem>& table, int r) {
  double sum = 0;
  for (const DailyRewardItem& item : table) sum += item.prob;
  if (sum <= 0) return 0;
  double cumulative = 0;
  for (size_t j = 0; j < table.size(); ++j) {
    cumulative += table[j].prob;
    if (r < cumulative / sum * 1000) return static_cast<int>(j);
  }
  return 0;
}

// The prize is settled before a box is tapped, so the choice of box does not change it. A second
// run would connect the boxes' signals again; drawn_ keeps OnStart from doing that.
void DailyRewardViewController::calculateDailyReward() {
  const std::vector<DailyRewardItem>& table = Config().daily_reward;
  if (table.empty()) {
    dailyReward = DailyRewardItem{"coins", 50, 1};  // a configuration without a table
  } else {
    const int r = random_.Range(0, 1000);
    dailyReward = table[DrawIndex(table, r)];
  }
  for (DailyRewardBox* box : candidateBoxes) {
    if (!box) continue;
    box->reward = dailyReward;
    connections_ +=
        box->onSelectSelfAsDailyReward.Connect([this](DailyRewardBox* b) { PickABox(b); });
    connections_ += box->onOpenGiftBox.Connect([this] { openGiftBox(); });
  }
  drawn_ = true;
}

void DailyRewardViewController::RefreshTexts() {
  if (auto* title = static_cast<engine::Label*>(FindDescendant("GiftTitle")))
    title->text = Text("DailyGift", "DAILY GIFT");
  msgText->text = Text("Congratulation", "Congratulation!");
  pickText->text = Text("DailyPickGift", "Pick a gift box!");
  halfPriceMessageText->text =
      FormatText(Text("HalfPrice", "Not Found"), std::to_string(dailyReward.count));
  CollectBtnRect->iconLabel()->text = Text("DailyCollect", "COLLECT");
  WatchVideoBtnObject->iconLabel()->text =
      std::string(engine::icons::kVideo) + " " + Text("DailyDouble", "x2");
}

void DailyRewardViewController::OnStart() {
  // The draw has to come first: the half-price message filled in by RefreshTexts holds the drawn
  // count.
  if (!drawn_) calculateDailyReward();
  RefreshTexts();
  languageChange_ = languageChanged_.Connect([this] { RefreshTexts(); });
}

void DailyRewardViewController::OnEnable() {
  closing_ = false;
  // A tween still running from an earlier showing would go on changing the opacities set below.
  if (engine::World* world = GetWorld()) {
    world->Tweens().KillTweensOf(this);
    world->Tweens().KillTweensOf(frame_.shadow);
  }
  opacity = 1;
  frame_.shadow->opacity = 0;
  if (engine::World* world = GetWorld()) world->Tweens().Fade(frame_.shadow, 0.8f, 0.3);
  views_.PushViewToPresentingStack(this);
  videoEvents_ += events_.onRewardVideoCompleted.Connect([this] { DailyRewardSuccess(); });
  videoEvents_ += events_.onRewardVideoInterrupted.Connect([this] { DailyRewardInterrupted(); });
  if (drawn_) RefreshTexts();
}

void DailyRewardViewController::OnDisable() {
  videoEvents_.Clear();
  // Off the stack without the closing fade (the stack asks CloseView).
  closing_ = true;
  // Matters when DisableSelf switched the popup off, as that does not pop it; CloseView does its
  // own pop before fading.
  if (views_.FrontPopup() == this) views_.PopPresentingViewMatchNode(this);
}

void DailyRewardViewController::PickABox(DailyRewardBox* box) {
  if (selectedBox) return;
  selectedBox = box;
  engine::World* world = GetWorld();
  if (world) {
    world->Tweens().Fade(pickText, 0, 0.3);
    // The new words are set only once the old ones are invisible, and ShowRotateCoin fades them in
    // again.
    world->Tweens().Fade(msgText, 0, 0.3).OnComplete([this] {
      msgText->text = Text("Congratulation", "Congratulation!");
      msgText->anchoredPosition = {0, 400};
    });
  }
  // Taken by reference so the slot itself is cleared: an abandoned box destroys itself after its
  // fade, and a pointer kept here would then dangle.
  for (DailyRewardBox*& other : candidateBoxes) {
    if (!other || other == box) continue;
    other->Abandon();
    other = nullptr;
  }
}

void DailyRewardViewController::openGiftBox() { AfterOpenGiftBox(); }

void DailyRewardViewController::AfterOpenGiftBox() {
  // Set before the 0.15 s wait, so closing the popup in that gap already pays, though no prize is
  // on screen yet.
  opened_ = true;
  for (engine::Node* sparkle : particleObjects) sparkle->SetActive(true);
  if (engine::World* world = GetWorld()) {
    for (engine::Node* sparkle : particleObjects) {
      sparkle->localScale = {0.2f, 0.2f};
      world->Tweens().Scale(sparkle, 1.2f, 0.5).SetEase(engine::Ease::OutBack);
    }
  }
  Invoke("ShowReward", 0.15, [this] {
    // Any type other than coins is treated as the half-price hint, here and in Pay.
    if (dailyReward.type == "coins") {
      ShowRotateCoin();
    } else {
      ShowHalfPriceObject();
    }
  });
  Invoke("HideParticle", 0.5, [this] { HideParticle(); });
}

void DailyRewardViewController::HideParticle() {
  for (engine::Node* sparkle : particleObjects) sparkle->SetActive(false);
}

void DailyRewardViewController::ShowRotateCoin() {
  rewardText->text = "+" + std::to_string(dailyReward.count);
  rewardText->localScale = {1, 1};
  rewardText->opacity = 1;
  rotateCoinObject->SetActive(true);
  engine::World* world = GetWorld();
  if (!world) {
    ShowButton();
    return;
  }
  auto& tweens = world->Tweens();
  msgText->opacity = 0;
  tweens.Fade(msgText, 1, 0.5);
  rotateCoinObject->opacity = 0;
  tweens.Fade(rotateCoinObject, 1, 0.1);
  if (engine::Node* burst = rotateCoinObject->FindChild("Burst"))
    tweens.Rotate(burst, -360, 8).SetEase(engine::Ease::Linear).SetLoops(-1);
  DailyRewardBox* box = selectedBox;
  if (box) box->Invoke("FadeOut", 0.2, [box] { box->FadeOut(); });
  rotateCoinObject->anchoredPosition = {0, 40};
  rotateCoinObject->localScale = {0.6f, 0.6f};
  // The coin rises 45 units in 0.4 s, then drops back while it grows to full size in 0.5 s; the
  // buttons follow at 0.9 s, when it has come to rest.
  tweens.NewSequence()
      .Append(tweens.AnchorPos(rotateCoinObject, {0, 85}, 0.4))
      .Append(tweens.AnchorPos(rotateCoinObject, {0, 40}, 0.5))
      .Join(tweens.Scale(rotateCoinObject, 1.0f, 0.5))
      .AppendCallback([this] { ShowButton(); });
}

// The prices set here are only for show: a hint price of 50 gives 50 * 0.5 = 25 as the new one,
// while the discount itself starts with StartHalfPrice in Pay.
void DailyRewardViewController::ShowHalfPriceObject() {
  const float price = Config().hint_coins;
  halfPriceText->text = PlayerCoinText::Format(price * 0.5f);
  normalPriceText->text = PlayerCoinText::Format(price);
  halfPriceMessageText->text =
      FormatText(Text("HalfPrice", "Not Found"), std::to_string(dailyReward.count));
  halfPriceObject->SetActive(true);
  engine::World* world = GetWorld();
  if (!world) {
    ShowButton();
    return;
  }
  auto& tweens = world->Tweens();
  halfPriceObject->localScale = {0.5f, 0.5f};
  tweens.Scale(halfPriceObject, 1.0f, 0.5);
  DailyRewardBox* box = selectedBox;
  if (box) box->Invoke("FadeOut", 0.2, [box] { box->FadeOut(); });
  halfPriceObject->opacity = 0;
  tweens.Fade(halfPriceObject, 1, 0.5).OnComplete([this] { ShowButton(); });
}

void DailyRewardViewController::ShowButton() {
  // Only coins can be doubled, so the half-price prize offers no video. Readiness is read once
  // here; a video that becomes ready later does not bring the button in.
  const bool video = dailyReward.type == "coins" && video_.Ready();
  WatchVideoBtnObject->SetActive(video);
  CollectBtnRect->anchoredPosition = video ? engine::Vector2{-200, 60} : engine::Vector2{0, 60};
  CollectBtnRect->SetActive(true);
}

// The one place that touches the purse. paid_ is set before the purse is called, so a call that
// comes back during the step cannot pay again. For the half-price prize `coins` is ignored and the
// count is read as minutes: 30 becomes 30 * 60 = 1800 seconds.
void DailyRewardViewController::Pay(int coins) {
  if (paid_) return;
  paid_ = true;
  purse_.AsOneStep([this, coins] {
    if (dailyReward.type == "coins") {
      purse_.AddCoins(static_cast<float>(coins));
    } else {
      purse_.StartHalfPrice(dailyReward.count * 60);
    }
    purse_.MarkTaken();
  });
}

void DailyRewardViewController::FinishSoon() {
  // The name is the handle by which CloseView cancels this timer. The wait of 1 s leaves room for
  // the coin flight, whose `duration` is 0.5 s by default.
  Invoke("DisableSelf", kCloseDelay, [this] { DisableSelf(); });
}

void DailyRewardViewController::TakeReward() {
  // A video already asked for also blocks this button: its outcome, or closing the popup, does the
  // paying.
  if (didClickCollect || didClickWatchVideo || paid_ || !opened_) return;
  didClickCollect = true;
  // Paid before the animation starts, so closing the popup in mid-flight does not lose the coins.
  Pay(dailyReward.count);
  if (dailyReward.type == "coins") {
    PlayCoinAnimation();
    AnimateParticle();
  }
  FinishSoon();
}

// Pays nothing itself: payment waits for the completed or interrupted event, and CloseView pays
// the single gift if the popup is closed first.
void DailyRewardViewController::WatchVideo() {
  if (didClickWatchVideo || didClickCollect || paid_) return;
  didClickWatchVideo = true;
  video_.Show();
}

void DailyRewardViewController::DailyRewardSuccess() {
  // The outcome counts only if this popup asked for the video and the placement is still the daily
  // one; a payment made by closing in between also ends it here.
  if (!didClickWatchVideo || paid_ || !video_.IsForDaily()) return;
  // The coin manager has paid the video's own coins already: together they
  // make exactly twice the gift.
  const float videoCoins = Config().video_reward_coins;
  const int doubled = 2 * dailyReward.count;
  // For a gift of 50 and video coins of 20 this pays 2 * 50 - 20 = 80, while the text shows the
  // whole 100.
  Pay(static_cast<int>(doubled - videoCoins));
  engine::World* world = GetWorld();
  if (!world) {
    rewardText->text = "+" + std::to_string(doubled);
    FinishSoon();
    return;
  }
  auto& tweens = world->Tweens();
  // The number changes at 0.3 s, while the text is faded out; the coins start at 0.6 s, and the
  // closing wait is counted from there.
  tweens.NewSequence()
      .Append(tweens.Scale(rewardText, 2.0f, 0.3))
      .Join(tweens.Fade(rewardText, 0, 0.3))
      .AppendCallback([this, doubled] { rewardText->text = "+" + std::to_string(doubled); })
      .Append(tweens.Fade(rewardText, 1, 0.3))
      .Join(tweens.Scale(rewardText, 1.2f, 0.3))
      .AppendCallback([this] {
        PlayCoinAnimation();
        AnimateParticle();
        FinishSoon();
      });
}

// A video broken off does not cost the player the gift: the single amount is paid, under the same
// conditions as for a completed one.
void DailyRewardViewController::DailyRewardInterrupted() {
  if (!didClickWatchVideo || paid_ || !video_.IsForDaily()) return;
  Pay(dailyReward.count);
  PlayCoinAnimation();
  AnimateParticle();
  FinishSoon();
}

void DailyRewardViewController::PlayCoinAnimation() {
  if (!GetWorld()) return;
  CoinShower::Style style;
  style.duration = duration;
  CoinShower::Sources coins;
  engine::Random* random = &random_;
  coins.randomRange = [random](float lo, float hi) { return random->Range(lo, hi); };
  const ProgressionContext* context = &context_;
  coins.playSound = [context](const std::string& name) { context->Play(name); };
  coins.makeCoin = [] { return MakeCoin(110); };
  engine::Node* parent = frame_.panel;
  // The button's world position is turned into the panel's coordinates, because the panel is the
  // parent handed to the shower.
  CoinShower::Play(parent, parent->InverseTransformPoint(coinGeneratePlace->WorldPosition()),
                   coinGeneratePlace->Size().x, &coinTarget_, style, coins);
}

void DailyRewardViewController::AnimateParticle() {
  engine::World* world = GetWorld();
  if (!world) return;
  coinParticle->SetActive(true);
  coinParticle->SetLocalPosition({0, 40});
  const engine::Vector2 from = coinParticle->WorldPosition();
  const engine::Vector2 to = coinTarget_.WorldPosition();
  auto anchors = CoinShower::Anchors(from, to);
  auto points = engine::GUIBezierPathTool::bezierPathForPoints(anchors, 5);
  world->Tweens().Path(coinParticle, points, duration).OnComplete([this] {
    coinParticle->SetActive(false);
    coinParticle->SetLocalPosition({0, 0});
  });
}

// Closes without a fade; OnDisable then drops the video events and leaves the stack.
void DailyRewardViewController::DisableSelf() { SetActive(false); }

void DailyRewardViewController::CloseView() {
  if (closing_ || !ActiveInHierarchy()) return;
  // A box already opened pays what it showed; closed before, the gift waits
  // for a later start of the day.
  if (opened_ && !paid_) Pay(dailyReward.count);
  // Set before the pop, because the stack can call CloseView again, and that second call must stop
  // at the check above.
  closing_ = true;
  // A pending DisableSelf would switch the popup off in the middle of the fade.
  CancelInvoke("DisableSelf");
  if (views_.FrontPopup() == this) views_.PopPresentingViewMatchNode(this);
  PopupFrame::FadeOut(*this, *frame_.shadow, 0.3f);
}

}  // namespace letterfall
