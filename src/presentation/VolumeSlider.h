#pragma once
// A volume level from 0 to 1 in kSteps steps: a rounded track, its filled
// part and a knob. Pressing on the track, or dragging along it while pressed,
// picks the step under the pointer and tells the owner through onChange; the
// step nodes ("<name>Step<i>", 0 to kSteps) are what the pointer hits. Owned
// by the settings popup.
#include <string>
#include <vector>

#include "engine/Circle.h"
#include "engine/RoundedRect.h"
#include "engine/Signal.h"

namespace letterfall {

class VolumeSlider : public engine::Node {
 public:
  static constexpr int kSteps = 20;

  VolumeSlider(std::string name, float width);

  // Shows `value` (clamped to 0..1) without announcing it.
  void SetValue(float value);
  float Value() const { return value_; }
  // The level the player picked.
  engine::Sink<void(float)> onChange() { return changed_.AsSink(); }

  engine::Node* Step(int step) const { return steps_.at(step); }

 private:
  void Pick(int step);
  bool IsStep(const engine::Node* node) const;

  float width_;
  float value_ = 1;
  engine::Signal<void(float)> changed_;
  std::vector<engine::Node*> steps_;
  engine::RoundedRect* fill_ = nullptr;
  engine::Circle* knob_ = nullptr;
};

}  // namespace letterfall
