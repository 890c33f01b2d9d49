/*
 * Turns presses and drags over a row of touch cells into a level between 0 and 1. Each cell calls
 * Pick with its index; Pick drops a repeat, redraws through SetValue and then raises the change,
 * while an owner calling SetValue directly gets only the redraw.
 */
#include "presentation/VolumeSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/Palette.h"

namespace letterfall {

namespace {
constexpr float kTrackHeight = 24;
constexpr float kKnob = 64;
}  // namespace

VolumeSlider::VolumeSlider(std::string name, float width) : Node(name), width_(width) {
  SetSize({width, kKnob});
  auto* track = CreateChild<engine::RoundedRect>(
      "Track", engine::Paint::Solid(engine::palette::kSwitchOff), kTrackHeight / 2);
  track->SetSize({width, kTrackHeight});
  fill_ = CreateChild<engine::RoundedRect>("Fill", engine::Paint::Solid(engine::palette::kConfirm),
                                           kTrackHeight / 2);
  fill_->pivot = {0, 0.5f};
  knob_ =
      CreateChild<engine::Circle>("Knob", engine::Paint::Solid(engine::palette::kSecondaryButton));
  knob_->SetSize({kKnob, kKnob});
  // Invisible, touchable steps side by side over the whole track.
  const float stepWidth = width / (kSteps + 1);
  // Level 0 needs a cell too, so there are kSteps + 1 = 21; at width 420 each is 20 wide, with
  // centres from -200 to 200.
  for (int i = 0; i <= kSteps; ++i) {
    auto* step = CreateChild<engine::RoundedRect>(
        name + "Step" + std::to_string(i), engine::Paint::Solid(engine::palette::kClearWhite), 0);
    step->SetSize({stepWidth, kKnob + 20});
    step->anchoredPosition = {-width / 2 + stepWidth * (i + 0.5f), 0};
    step->touchable = true;
    step->onPointerDown.Connect([this, i](const engine::PointerEvent&) { Pick(i); }).Release();
    step->onPointerEnter
        .Connect([this, i](const engine::PointerEvent& event) {
          // A drag counts only if its press began on one of this slider's cells, so one started
          // elsewhere passes over without changing the level.
          if (IsStep(event.pressed)) Pick(i);
        })
        .Release();
    steps_.push_back(step);
  }
  SetValue(value_);
}

bool VolumeSlider::IsStep(const engine::Node* node) const {
  return node && std::find(steps_.begin(), steps_.end(), node) != steps_.end();
}

void VolumeSlider::SetValue(float value) {
  value_ = std::clamp(value, 0.0f, 1.0f);
  const float left = -width_ / 2;
  // At level 0 the fill stays as wide as the track is high, which keeps its rounded ends in shape.
  fill_->SetSize({std::max(kTrackHeight, width_ * value_), kTrackHeight});
  fill_->anchoredPosition = {left, 0};
  knob_->anchoredPosition = {left + width_ * value_, 0};
}

void VolumeSlider::Pick(int step) {
  float value = static_cast<float>(step) / kSteps;
  if (std::fabs(value - value_) < 1e-4f) return;
  SetValue(value);
  changed_.Raise(value_);
}

}  // namespace letterfall
