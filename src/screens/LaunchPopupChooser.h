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
#include "screens/PlayModes.h"
#include "services/ConfigClass.h"

namespace letterfall {

// The launch popups (the top-level view controller's).
class LaunchPopups {
 public:
  virtual ~LaunchPopups() = default;
  virtual void ShowDailyReward() = 0;
  virtual void ShowOnSaleView() = 0;
  // Whether each popup exists in this build. A popup that cannot open is
  // never announced, so nothing waits for it.
  virtual bool CanShowDailyReward() const = 0;
  virtual bool CanShowOnSale() const = 0;
};

// The circumstances of the launch: the calendar day, the time, the draws.
class LaunchCircumstances {
 public:
  virtual ~LaunchCircumstances() = default;
  virtual bool IsNewDay() const = 0;
  virtual engine::DateTime Now() const = 0;     // local time
  virtual int RandomInt(int min, int max) = 0;  // [min, max)
};

class LaunchPopupChooser {
 public:
  static constexpr double kLaunchDelay = 1.0;

  // `config` is the record in force (read at each use); all outlive the object.
  LaunchPopupChooser(const PlayModes& modes, const ConfigClass& config,
                     LaunchCircumstances& circumstances, LaunchPopups& popups)
      : modes_(modes), config_(config), circumstances_(circumstances), popups_(popups) {}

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

  const PlayModes& modes_;
  const ConfigClass& config_;
  LaunchCircumstances& circumstances_;
  LaunchPopups& popups_;
  std::optional<bool> launchOffer_;  // this launch's draw, made once
  bool launchChecked_ = false;       // the launch offer has opened
};

}  // namespace letterfall
