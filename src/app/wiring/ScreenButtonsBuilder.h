#pragma once
// Builds the screen buttons of the top-level view controller (back, coin
// counter, shuffle, hint with its price, bonus words with its badge) at
// their places on the design canvas, wires each to its handler and puts
// each in its slot of the controller's button row. The nodes belong to the
// controller's subtree.
#include <memory>
#include <string>

#include "engine/Label.h"
#include "engine/Node.h"

namespace letterfall {
class UIViewController;
}

namespace letterfall::app {

struct ScreenButtons {
  engine::Node* coinTarget = nullptr;  // the coin counter, where coins fly
  engine::Label* coinText = nullptr;
  engine::Node* bonusButton = nullptr;
  engine::Label* bonusBadge = nullptr;
  engine::Label* hintPrice = nullptr;
  engine::Label* hintCountDown = nullptr;
  engine::Node* hintCountDownObject = nullptr;
};

ScreenButtons BuildScreenButtons(UIViewController& views);

// A counter pill like the coin counter's: `icon` at the left, the label
// `valueName` for the value.
struct CounterPill {
  engine::Node* pill = nullptr;
  engine::Label* value = nullptr;
};
CounterPill BuildCounterPill(engine::Node* parent, const std::string& name,
                             const std::string& valueName, engine::Vector2 size,
                             std::unique_ptr<engine::Node> icon);

}  // namespace letterfall::app
