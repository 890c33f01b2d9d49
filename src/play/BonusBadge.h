#pragma once
// BonusBadge: the bonus button's badge, following the count the button
// announces: the label shows it, and the badge (the label's parent) shows
// only while a count is pending. A node of the screen's buttons layer; holds
// the label (not owned) and its subscription.
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Signal.h"

namespace letterfall {

class BonusBadge : public engine::Node {
 public:
  // `label`'s parent is the badge; hidden until a count arrives.
  BonusBadge(engine::Label& label, engine::Sink<void(int)> countChanged);

 private:
  void Show(int count);

  engine::Label& label_;
  engine::Connection countChanged_;
};

}  // namespace letterfall
