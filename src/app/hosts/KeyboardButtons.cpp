/*
 * Turns an unhandled key press into a press on a button of the current screen. The key chooses a
 * candidate, by declaration or by name, and Press then checks that the node is really hit at its
 * centre. A key is marked handled only when a button was pressed, so otherwise it stays free for
 * other handlers.
 */
#include "app/hosts/KeyboardButtons.h"

#include <algorithm>

#include "engine/DrawOrder.h"

namespace letterfall::app {

KeyboardButtons::KeyboardButtons(engine::InputDispatcher& input, engine::World& world)
    : input_(input), world_(world) {
  key_ = input.onKey.Connect([this](engine::KeyPress& press) { Key(press); });
}

void KeyboardButtons::Key(engine::KeyPress& press) {
  if (press.handled) return;
  switch (press.key) {
    case engine::Key::Enter:
      press.handled = Press(engine::FindDefaultButton(world_.Root()));
      break;
    case engine::Key::Space:
      press.handled = Press(FrontMost({"ShuffleButton"}));
      break;
    case engine::Key::Hint:
      press.handled = Press(FrontMost({"HintButton"}));
      break;
    default:
      break;
  }
}

engine::Node* KeyboardButtons::FrontMost(const std::vector<std::string>& names) const {
  engine::Node* found = nullptr;
  // Later items overwrite earlier ones, so the last match in the collected draw order wins.
  for (const engine::DrawItem& item : engine::DrawOrder::Collect(world_.Root())) {
    const engine::Node* node = item.node;
    if (node->touchable && !node->IsDestroying() &&
        std::find(names.begin(), names.end(), node->Name()) != names.end())
      found = const_cast<engine::Node*>(node);
  }
  return found;
}

bool KeyboardButtons::Press(engine::Node* button) {
  if (!button) return false;
  engine::Vector2 centre = button->TransformPoint(button->GetRect().Center());
  // A button under a popup's backdrop is not pressed through it.
  if (input_.HitTest(centre) != button) return false;
  input_.PressNode(*button);
  return true;
}

}  // namespace letterfall::app
