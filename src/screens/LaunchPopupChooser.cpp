/*
 * Decides which popup greets the player, in two stages that must agree: an announcement through
 * isPopupViewAboutToShow and the later opening. Both go through the same private checks, and the
 * offer's random result is kept in `launchOffer_`, so asking twice cannot give two answers.
 */
#include "screens/LaunchPopupChooser.h"

#include <algorithm>

namespace letterfall {

int LaunchPopupChooser::IsoWeekday(const engine::DateTime& time) {
  int day = time.DayOfWeek();  // 0 Sunday
  return day == 0 ? 7 : day;
}

int LaunchPopupChooser::FiringEntry(const std::vector<SpecialOfferInLaunchConfig>& entries,
                                    int weekday, int hour, const std::function<int()>& draw) {
  for (size_t i = 0; i < entries.size(); ++i) {
    const auto& entry = entries[i];
    if (std::find(entry.days.begin(), entry.days.end(), weekday) == entry.days.end()) continue;
    // A span missing its bounds never holds the hour.
    if (entry.timespan.size() < 2) continue;
    // The span is half open: 18 to 22 holds the hours 18 through 21.
    if (hour < entry.timespan[0]) continue;
    if (hour >= entry.timespan[1]) continue;
    // A failed draw moves on to the next entry, which gets a draw of its own.
    if (draw() <= entry.prob * 1000) return static_cast<int>(i);
  }
  return -1;
}

bool LaunchPopupChooser::LaunchOfferFires() {
  // The weekday, hour and configuration of the first call decide for the object's whole life.
  if (launchOffer_) return *launchOffer_;
  engine::DateTime now = circumstances_.Now();
  auto draw = [this] { return circumstances_.RandomInt(0, 1000); };
  launchOffer_ =
      FiringEntry(config_.special_offer.popup_in_launch, IsoWeekday(now), now.Hour(), draw) >= 0;
  return *launchOffer_;
}

bool LaunchPopupChooser::OnSaleWillOpen() {
  if (launchChecked_ || modes_.AdRemoved()) return false;
  // The draw comes last, so it is not used up while the offer cannot open.
  return OnSaleCanShow() && LaunchOfferFires();
}

void LaunchPopupChooser::TryShowPopupViewOnLaunch(engine::Node* owner) {
  // The choice is made when the delay ends, not when it is scheduled.
  auto choose = [this] {
    if (DailyRewardComes()) {
      popups_.ShowDailyReward();
    } else {
      OnSalePopupCheckOnLaunch();
    }
  };
  if (owner)
    owner->Invoke("TryShowPopupViewOnLaunch", kLaunchDelay, choose);
  else
    choose();
}

void LaunchPopupChooser::OnSalePopupCheckOnLaunch() {
  if (!OnSaleWillOpen()) return;
  launchChecked_ = true;  // announced once, opened once
  popups_.ShowOnSaleView();
}

bool LaunchPopupChooser::DailyRewardComes() const {
  return circumstances_.IsNewDay() && popups_.CanShowDailyReward();
}

bool LaunchPopupChooser::OnSaleCanShow() const { return popups_.CanShowOnSale(); }

bool LaunchPopupChooser::isPopupViewAboutToShow() { return DailyRewardComes() || OnSaleWillOpen(); }

}  // namespace letterfall
