/*
 * Counts the displayed points towards the real total, one step per frame. The first update after
 * each enabling waits for the configuration, shows the total without counting and only then
 * subscribes to changes.
 */
#include "play/BrilliancePointText.h"

#include <string>

#include "progress/GameData.h"

namespace letterfall {

BrilliancePointText::BrilliancePointText(GameData& data, engine::Label* text,
                                         std::function<bool()> configReady)
    : SingleInstance("BrilliancePointText"),
      pointText(text),
      data_(data),
      configReady_(std::move(configReady)) {}

void BrilliancePointText::OnEnable() { following_ = false; }

void BrilliancePointText::OnDisable() {
  change_.Disconnect();
  following_ = false;
  // Drops an unfinished count; the next enabling reads the total afresh.
  target_ = shown_;
  bigSteps_ = 0;
}

void BrilliancePointText::CountTo(int total) {
  target_ = total;
  // Measured from the number on display, so a new total arriving mid-count restarts the steps from
  // there. A rise of 47 takes ten steps of 4 and a last one of 7.
  const int rise = target_ - shown_;
  if (rise > 9) {
    step_ = rise / 10;
    bigSteps_ = 10;
  } else {
    step_ = 1;
    bigSteps_ = 0;
  }
}

void BrilliancePointText::OnUpdate(float) {
  if (!following_) {
    if (configReady_ && !configReady_()) return;
    GameData* data = &data_;
    following_ = true;
    shown_ = target_ = data->BrilliancePoint();
    pointText->text = std::to_string(shown_);
    change_ =
        data->onBrilliancePointChange.Connect([this, data] { CountTo(data->BrilliancePoint()); });
    return;
  }
  if (shown_ == target_) return;
  if (shown_ > target_) {
    shown_ = target_;  // a total that went down is shown at once
  } else if (bigSteps_ > 0) {
    shown_ += step_;
    --bigSteps_;
  } else if (step_ == 1) {
    // Also finishes rises of 10 to 19, whose equal steps are 1, so their remainder is counted
    // singly.
    shown_ += 1;
  } else {
    shown_ = target_;  // the remainder in one last step
  }
  pointText->text = std::to_string(shown_);
}

}  // namespace letterfall
