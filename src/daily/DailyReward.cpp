/*
 * Shows the month's stars as a bar with four milestone boxes and pays the boxes out. Init takes
 * the save; before that save_ is null and the methods that need it do nothing or count zero stars.
 * A tap runs getCoin, which pays the first waiting box, takes it off the save's list, redraws the
 * boxes and has IshaveCoinCollect select the next. selectedNumber is the gate between them: at -1
 * a tap pays nothing.
 */
#include "daily/DailyReward.h"

#include <algorithm>

#include "engine/Circle.h"
#include "engine/Palette.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "progression/ProgressionContext.h"
#include "screens/CoinShower.h"

namespace letterfall {

namespace {
constexpr float kBarWidth = 820;
}

DailyReward::DailyReward(Purse& purse, const ProgressionContext& context, engine::Random& random,
                         engine::Node& coinTarget)
    : Node("DailyReward"),
      purse_(purse),
      context_(context),
      random_(random),
      coinTarget_(coinTarget) {
  SetSize({kBarWidth, 300});
  auto* track =
      CreateChild<engine::RoundedRect>("Track", engine::Paint::Solid(engine::palette::kTrack), 24);
  track->SetSize({kBarWidth, 48});
  track->anchoredPosition = {0, -40};
  processLineImage = track->CreateChild<engine::RoundedRect>(
      "Fill",
      engine::Paint::Gradient(engine::GradientKind::Vertical, engine::palette::kBarDeep,
                              engine::palette::kBarLight),
      24);
  processLineImage->StretchToParent();
  processLineImage->fillAmount = 0;
  progressText = track->CreateChild<engine::Label>("ProgressText");
  progressText->StretchToParent();
  progressText->style.fontSize = 36;
  progressText->style.color = engine::Color::White();
  boxesRow_ = CreateChild<engine::Node>("Boxes");
  boxesRow_->SetSize({kBarWidth, 10});
  boxesRow_->anchoredPosition = {0, 110};
  for (int i = 0; i < 4; ++i) {
    coinBtnsTransform[i] = boxesRow_->CreateChild<RewardItem>(i, coinNumArr[i]);
    // The handler does not pass on which box was tapped: getCoin pays the first waiting one.
    coinBtnsTransform[i]->RewardBtn->onTap.Connect([this] { getCoin(); }).Release();
  }
}

void DailyReward::PlaceBoxes() {
  if (!save_) return;
  const auto milestones = save_->MilestoneStars();
  // At least 1, so a month length of zero cannot divide by zero.
  const float days = static_cast<float>(std::max(1, save_->curMonthDays));
  for (int i = 0; i < 4; ++i) {
    // Each box sits over its milestone on the bar, kept apart from its
    // neighbour at the two close first milestones.
    float share = std::min(1.0f, milestones[i] / days);
    float x = -kBarWidth / 2 + share * kBarWidth;
    // The limits move right by 150 per box. A second milestone at 7 of 30 days would sit at about
    // -219 and is pushed to its lower limit of -190; a last milestone at the full month would sit
    // at 410 and is pulled back to 345.
    x = std::clamp(x, -kBarWidth / 2 + 70 + i * 150.0f, kBarWidth / 2 - 65 - (3 - i) * 150.0f);
    coinBtnsTransform[i]->anchoredPosition = {x, 0};
  }
}

int DailyReward::GetStarNum() const { return save_ ? save_->StarCount() : 0; }

// Returns how many milestones are reached, not an index, and needs them in ascending order, as it
// searches from the highest down. With milestones 5, 10, 20 and 30, 12 stars give 2.
int DailyReward::GetCollectNum(int starsNum, const std::array<int, 4>& milestones) {
  for (int i = 3; i >= 0; --i)
    if (starsNum >= milestones[i]) return i + 1;
  return 0;
}

void DailyReward::ShowProgress(int stars, int days) {
  // A fill still running would overwrite the amount set here, so it is stopped first.
  fill_.Kill();
  progressText->text = FormatText("{0}/{1}", std::to_string(stars), std::to_string(days));
  processLineImage->fillAmount = days > 0 ? std::min(1.0f, static_cast<float>(stars) / days) : 0;
}

void DailyReward::FillTo(int stars, int days, double seconds) {
  progressText->text = FormatText("{0}/{1}", std::to_string(stars), std::to_string(days));
  const float target = days > 0 ? std::min(1.0f, static_cast<float>(stars) / days) : 0;
  engine::World* world = GetWorld();
  fill_.Kill();
  if (!world) {
    processLineImage->fillAmount = target;
    return;
  }
  engine::RoundedRect* bar = processLineImage;
  // Starts from where the bar stands now, so a fill that was cut short goes on without a jump. The
  // text above already shows the final count.
  fill_ = world->Tweens().Float(bar->fillAmount, target, seconds,
                                [bar](float v) { bar->fillAmount = v; });
}

void DailyReward::Init(DailySave& save) {
  save_ = &save;
  PlaceBoxes();
  ShowProgress(GetStarNum(), save.curMonthDays);
  // A delay of 0 selects at once, so a waiting box can be tapped as soon as the panel is set up.
  IshaveCoinCollect(0);
  RefreshBoxes();
}

void DailyReward::RefreshBoxes() {
  if (!save_) return;
  const int reached = GetCollectNum(GetStarNum(), save_->MilestoneStars());
  const auto& waiting = save_->GetCurrentMonth().collectableMilestones;
  const bool present = save_->GetCurrent() == save_->Getnow();
  for (int i = 0; i < 4; ++i) {
    const bool inList = std::find(waiting.begin(), waiting.end(), i) != waiting.end();
    RewardItem* box = coinBtnsTransform[i];
    // A reached box that has left the list was paid. A waiting box can be taken only while the
    // present month is shown. With three reached and only box 2 waiting, boxes 0 and 1 show as
    // received, 2 as ready and 3 as closed.
    if (i < reached && !inList) {
      box->SetReceived();
    } else if (inList && present) {
      box->SetCanReceive();
    } else {
      box->SetCantReceive();
    }
  }
}

void DailyReward::IshaveCoinCollect(double delay) {
  // Drops a selection still pending from an earlier call, so the latest call decides.
  CancelInvoke("SelectNext");
  if (!save_) return;
  const auto& waiting = save_->GetCurrentMonth().collectableMilestones;
  if (waiting.empty()) {
    selectedNumber = -1;
    save_->removeCoinmonth();
    return;
  }
  // Reads the list and the shown month when it runs, not when it is scheduled, since both may
  // change during the delay.
  auto select = [this] {
    const auto& list = save_->GetCurrentMonth().collectableMilestones;
    selectedNumber = list.empty() || save_->GetCurrent() != save_->Getnow() ? -1 : list.front();
  };
  if (delay <= 0 || !ActiveInHierarchy()) {
    select();
  } else {
    Invoke("SelectNext", delay, select);
  }
}

void DailyReward::getCoin() {
  if (selectedNumber < 0 || !save_) return;
  // The box pays once: nothing is selected again until the next box is.
  selectedNumber = -1;
  // Tested again because the shown month may have changed since the box was selected.
  if (save_->GetCurrent() != save_->Getnow()) return;
  const auto& waiting = save_->GetCurrentMonth().collectableMilestones;
  if (waiting.empty()) return;
  // Kept in a local because CollectFirstMilestone changes the list, while CoinAnim still needs the
  // box that was paid.
  const int index = waiting.front();
  purse_.AddCoins(static_cast<float>(coinNumArr[index]));
  save_->CollectFirstMilestone();
  CoinAnim(index);
  RefreshBoxes();
  IshaveCoinCollect(kNextBoxDelay);
}

void DailyReward::CoinAnim(int index) {
  // The coins are already in the purse here, so returning early skips only the animation.
  if (index < 0 || index > 3 || !GetWorld()) return;
  RewardItem* box = coinBtnsTransform[index];
  CoinShower::Style style;
  // Equal limits give the coins one fixed scale: 120 units at 0.4 show as 48.
  style.minScale = 0.4f;
  style.maxScale = 0.4f;
  style.duration = 0.5;
  style.fadeInShare = 0.8;
  CoinShower::Sources coins;
  // The callbacks capture the random source and the context, not this panel, so they do not depend
  // on the panel still being there when they run.
  engine::Random* random = &random_;
  coins.randomRange = [random](float lo, float hi) { return random->Range(lo, hi); };
  const ProgressionContext* context = &context_;
  coins.playSound = [context](const std::string& name) { context->Play(name); };
  coins.makeCoin = [] {
    auto* coin = new engine::Circle(
        "Coin", engine::Paint::Gradient(engine::GradientKind::Radial, engine::palette::kCoinLight,
                                        engine::palette::kCoinDark));
    coin->SetSize({120, 120});
    return coin;
  };
  CoinShower::Play(this, InverseTransformPoint(box->WorldPosition()), box->Size().x, &coinTarget_,
                   style, coins);
}

}  // namespace letterfall
