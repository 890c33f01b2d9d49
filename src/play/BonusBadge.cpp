/*
 * Mirrors an announced count in a label and hides the label's parent at zero; the constructor
 * applies zero first, so nothing shows beforehand.
 */
#include "play/BonusBadge.h"

#include <string>

namespace letterfall {

BonusBadge::BonusBadge(engine::Label& label, engine::Sink<void(int)> countChanged)
    : Node("BonusBadge"), label_(label) {
  countChanged_ = countChanged.Connect([this](int count) { Show(count); });
  Show(0);
}

void BonusBadge::Show(int count) {
  label_.text = count > 0 ? std::to_string(count) : std::string();
  if (engine::Node* badge = label_.Parent()) badge->visible = count > 0;
}

}  // namespace letterfall
