#pragma once
// Chooses the popup that greets the player at launch: the daily gift on a
// new calendar day, otherwise perhaps the on-sale offer, by the launch
// entries of the configuration (weekdays Monday = 1 ... Sunday = 7, an hour
// span and a chance). The top-level view controller owns one; the home
// screen asks it 0.5 s after it starts.
#include <functional>
#include <optional>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Node.h"
#include "services/ConfigClass.h"

namespace letterfall {

class LaunchPopupChooser {
 public:
  static constexpr double kLaunchDelay = 1.0;

  struct Sources {
    std::function<bool()> isNewDay;          // GUIDateTime.isNewDay
    std::function<bool()> adRemovalBought;   // "DontShowADEveryAgain" is 1
    std::function<engine::DateTime()> now;   // local time
    std::function<int(int, int)> randomInt;  // [min, max)
    std::function<const ConfigClass&()> config;
    std::function<void()> showDailyReward;
    std::function<void()> showOnSaleView;
    // Whether each popup exists in this build (empty: it does). A popup
    // that cannot open is never announced, so nothing waits for it.
    std::function<bool()> canShowDailyReward;
    std::function<bool()> canShowOnSale;
  };

  explicit LaunchPopupChooser(Sources sources) : sources_(std::move(sources)) {}

  // 1 s later (on `owner`'s clock): the daily gift, else the on-sale check.
  void TryShowPopupViewOnLaunch(engine::Node* owner);
  void OnSalePopupCheckOnLaunch();
  // Will a launch popup come? Asks the same draw the launch check then
  // uses, so it announces exactly the popup that opens.
  bool isPopupViewAboutToShow();

  // Monday = 1 ... Sunday = 7.
  static int IsoWeekday(const engine::DateTime& time);
  // The first entry that fires at (weekday, hour) with draws from `draw`
  // (0..999 each, asked only for entries inside their span); -1 when none.
  static int FiringEntry(const std::vector<SpecialOfferInLaunchConfig>& entries, int weekday,
                         int hour, const std::function<int()>& draw);

 private:
  bool LaunchOfferFires();
  bool OnSaleWillOpen();
  bool DailyRewardComes() const;
  bool OnSaleCanShow() const;

  Sources sources_;
  std::optional<bool> launchOffer_;  // this launch's draw, made once
  bool launchChecked_ = false;       // the launch offer has opened
};

}  // namespace letterfall
