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
    if (hour < entry.timespan[0]) continue;
    if (hour >= entry.timespan[1]) continue;
    if (draw() <= entry.prob * 1000) return static_cast<int>(i);
  }
  return -1;
}

bool LaunchPopupChooser::LaunchOfferFires() {
  if (launchOffer_) return *launchOffer_;
  if (!sources_.config) return false;
  engine::DateTime now = sources_.now ? sources_.now() : engine::DateTime();
  auto draw = [this] { return sources_.randomInt ? sources_.randomInt(0, 1000) : 999; };
  launchOffer_ = FiringEntry(sources_.config().special_offer.popup_in_launch, IsoWeekday(now),
                             now.Hour(), draw) >= 0;
  return *launchOffer_;
}

bool LaunchPopupChooser::OnSaleWillOpen() {
  if (launchChecked_ || (sources_.adRemovalBought && sources_.adRemovalBought())) return false;
  return OnSaleCanShow() && LaunchOfferFires();
}

void LaunchPopupChooser::TryShowPopupViewOnLaunch(engine::Node* owner) {
  auto choose = [this] {
    if (DailyRewardComes()) {
      if (sources_.showDailyReward) sources_.showDailyReward();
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
  if (!OnSaleWillOpen() || !sources_.showOnSaleView) return;
  launchChecked_ = true;  // announced once, opened once
  sources_.showOnSaleView();
}

bool LaunchPopupChooser::DailyRewardComes() const {
  return sources_.isNewDay && sources_.isNewDay() &&
         (!sources_.canShowDailyReward || sources_.canShowDailyReward());
}

bool LaunchPopupChooser::OnSaleCanShow() const {
  return !sources_.canShowOnSale || sources_.canShowOnSale();
}

bool LaunchPopupChooser::isPopupViewAboutToShow() {
  return DailyRewardComes() || OnSaleWillOpen();
}

}  // namespace letterfall
