#pragma once
// The month milestones of the calendar: a bar of the month's stars out of its
// days, and four coin boxes reached at 2, 10 and 20 stars and at a star for
// every day of the month. A reached box of the present month is collected by
// a tap on it (always the first reached one that is still waiting); a box
// pays once, and the next waiting box is offered 1.5 s later; its coins fly
// to the coin counter. Owned by the calendar's manager.
#include <array>
#include <string>

#include "daily/DailySave.h"
#include "daily/RewardItem.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/RoundedRect.h"
#include "engine/Tween.h"
#include "progression/ProgressionContext.h"

namespace letterfall {

class DailyReward : public engine::Node {
 public:
  static constexpr std::array<int, 4> coinNumArr = {100, 200, 300, 500};
  static constexpr double kNextBoxDelay = 1.5;

  // Where a collected box's coins go (the player's coins).
  class Purse {
   public:
    virtual ~Purse() = default;
    virtual void AddCoins(float coins) = 0;
  };

  // All outlive the panel: the coin sounds of `context`, the coins' spread
  // drawn from `random`, and `coinTarget`, the coin counter they fly to.
  DailyReward(Purse& purse, const ProgressionContext& context, engine::Random& random,
              engine::Node& coinTarget);

  engine::RoundedRect* processLineImage = nullptr;
  engine::Label* progressText = nullptr;
  std::array<RewardItem*, 4> coinBtnsTransform{};
  int selectedNumber = -1;  // the box a tap collects; -1 none

  // Shows the shown month of `save`: bar, text and box looks.
  void Init(DailySave& save);
  int GetStarNum() const;
  // Milestones reached with `starsNum` stars (0-4).
  static int GetCollectNum(int starsNum, const std::array<int, 4>& milestones);
  void IshaveCoinCollect(double delay);
  void getCoin();
  void CoinAnim(int index);
  // "{0}/{1}" and the bar at stars / days.
  void ShowProgress(int stars, int days);
  // The bar moves from its fill to stars / days over `seconds`.
  void FillTo(int stars, int days, double seconds);
  void RefreshBoxes();

 private:
  void PlaceBoxes();
  Purse& purse_;
  const ProgressionContext& context_;
  engine::Random& random_;
  engine::Node& coinTarget_;
  DailySave* save_ = nullptr;
  engine::Tween fill_;
  engine::Node* boxesRow_ = nullptr;
};

}  // namespace letterfall
