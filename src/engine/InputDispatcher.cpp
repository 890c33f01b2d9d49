/*
 * Queues input as it arrives and applies it when a frame begins, turning presses into pointer
 * events on nodes and keys into layer calls or signals. BeginFrame feeds the queue to Apply until
 * an event must wait for a later frame. PressRoot lets the input layers choose where a press may
 * land, and that choice holds for the whole stroke, with HitTest finding the node. The pressed and
 * hovered nodes are kept in members that are read again after handlers have run.
 */
#include "engine/InputDispatcher.h"

#include <algorithm>

#include "engine/DrawOrder.h"
#include "engine/World.h"

namespace engine {

namespace {
InputDispatcher* current = nullptr;

// A node on its way out, itself or with an ancestor: it takes no touches
// from the moment it is destroyed, though it goes at the end of the frame.
bool Leaving(const Node* node) {
  for (; node; node = node->Parent())
    if (node->IsDestroying()) return true;
  return false;
}
}  // namespace

InputDispatcher::InputDispatcher(World& world) : world_(world) {
  frameConnection_ = world.onFrameBegin.Connect([this](float) { BeginFrame(); });
  frameEndConnection_ = world.onFrameEnd.Connect([this] { layers_.ApplyPending(); });
  current = this;
}

InputDispatcher::~InputDispatcher() {
  // An older dispatcher going away must not clear a newer one that has taken its place.
  if (current == this) current = nullptr;
}

InputDispatcher* InputDispatcher::Current() { return current; }

void InputDispatcher::PointerDown(Vector2 p) {
  // Raised at once, before the frame that applies the press.
  onPressFed.Raise();
  queue_.push_back({Kind::Down, p});
}
void InputDispatcher::PointerMove(Vector2 p) { queue_.push_back({Kind::Move, p}); }
void InputDispatcher::PointerUp(Vector2 p) { queue_.push_back({Kind::Up, p}); }
void InputDispatcher::LetterKey(char32_t letter) { queue_.push_back({Kind::Letter, {}, letter}); }
void InputDispatcher::KeyDown(Key key) { queue_.push_back({Kind::Key, {}, 0, key}); }

// Searches the draw list from its end, so the frontmost node that passes wins. Hidden and inactive
// nodes are not in the list, but a node faded to zero opacity is and can still be hit.
Node* InputDispatcher::HitTest(Vector2 point, const Node* within, const Node* without) const {
  std::vector<DrawItem> items = DrawOrder::Collect(world_.Root());
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    const Node* node = it->node;
    if (!node->touchable || !node->HitTest(point) || Leaving(node)) continue;
    if (within && node != within && !node->IsDescendantOf(within)) continue;
    if (without && (node == without || node->IsDescendantOf(without))) continue;
    return const_cast<Node*>(node);
  }
  return nullptr;
}

// The press is queued like a real one, so it passes through the layers and hit testing: a
// touchable node covering the button's centre would take it instead.
void InputDispatcher::PressNode(const Node& button) {
  Vector2 centre = button.TransformPoint(button.GetRect().Center());
  PointerDown(centre);
  PointerUp(centre);
}

// Asks the layers from the top down until one does not pass. A null result leaves the whole tree
// open, unless none is set, when nothing may be hit, or skip is set, when that layer's subtree is
// left out.
const Node* InputDispatcher::PressRoot(Vector2 point, bool* none, const Node** skip) {
  *none = false;
  *skip = nullptr;
  // Loops over a copy, so a change to the layer list during OnPress does not disturb the
  // iteration.
  for (InputLayer* layer : std::vector<InputLayer*>(layers_.TopFirst())) {
    const PressRoute route = layer->OnPress(point);
    if (route == PressRoute::Pass) continue;
    const Node* root = layer->LayerRoot();
    if (route == PressRoute::Beneath) {
      *skip = root;
      return nullptr;
    }
    if (!root || root->IsDestroying()) *none = true;
    return root;
  }
  return nullptr;
}

// Within a layer its own key handler comes first, then Enter presses the default button, and a
// modal layer swallows whatever is left so that nothing beneath it sees the key.
bool InputDispatcher::LayersTakeKey(engine::Key key) {
  for (InputLayer* layer : layers_.Reached()) {
    if (layer->OnKey(key)) return true;
    if (key == engine::Key::Enter) {
      if (Node* button = layer->DefaultButton()) {
        PressNode(*button);
        return true;
      }
    }
    if (layer->Modal()) return true;
  }
  return false;
}

bool InputDispatcher::LayersTakeLetter(char32_t letter) {
  for (InputLayer* layer : layers_.Reached()) {
    if (layer->OnLetter(letter) || layer->Modal()) return true;
  }
  return false;
}

// Uses the position of the last applied event; moves still in the queue do not count.
bool InputDispatcher::IsPointerOverTouchable(const std::function<bool(const Node&)>& ignore) const {
  std::vector<DrawItem> items = DrawOrder::Collect(world_.Root());
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    const Node* node = it->node;
    if (!node->touchable || !node->HitTest(position_) || Leaving(node)) continue;
    if (ignore && ignore(*node)) continue;
    return true;
  }
  return false;
}

PointerEvent InputDispatcher::MakeEvent() const {
  return PointerEvent{position_, pressPosition_, pressed_.Get()};
}

void InputDispatcher::MoveTo(Vector2 position) {
  position_ = position;
  // Nodes get enter and exit events only while a press is held.
  if (!down_) return;
  Node* under = nullptr;
  // A confined stroke whose root is gone hits nothing. Without this check the null root would mean
  // no limit and open the whole tree.
  if (!strokeConfined_ || strokeRoot_.Get())
    under = HitTest(position, strokeRoot_.Get(), strokeSkip_.Get());
  Node* before = hovered_.Get();
  if (under == before) return;
  hovered_ = under;
  PointerEvent event = MakeEvent();
  if (before) before->onPointerExit.Raise(event);
  if (under) under->onPointerEnter.Raise(event);
}

// Returns false to leave the event at the front of the queue for the next frame, true once it is
// consumed, even if ignored.
bool InputDispatcher::Apply(const Event& e) {
  switch (e.kind) {
    case Kind::Down: {
      if (wentUp_) return false;  // a new press waits for the frame after a release
      if (down_ || dropping_) return true;
      if (!enabled_) {
        // A press made while disabled is dropped up to its release, even if input is enabled again
        // in between.
        dropping_ = true;
        return true;
      }
      down_ = true;
      wentDown_ = true;
      pressPosition_ = e.position;
      position_ = e.position;
      bool none = false;
      const Node* skip = nullptr;
      const Node* root = PressRoot(e.position, &none, &skip);
      strokeRoot_ = const_cast<Node*>(root);
      strokeSkip_ = const_cast<Node*>(skip);
      // Also set when nothing may be hit, so later moves stay barred without a root.
      strokeConfined_ = root || none;
      Node* under = none ? nullptr : HitTest(e.position, root, skip);
      pressed_ = under;
      hovered_ = under;
      if (under) {
        PointerEvent event = MakeEvent();
        under->onPointerEnter.Raise(event);
        // Read again because the enter handler may have changed what is pressed.
        if (Node* still = pressed_.Get()) still->onPointerDown.Raise(MakeEvent());
      }
      return true;
    }
    case Kind::Move:
      if (!dropping_) MoveTo(e.position);
      return true;
    case Kind::Up: {
      if (dropping_) {
        dropping_ = false;
        return true;
      }
      if (!down_) return true;
      if (wentDown_) return false;  // keep the press held for one frame first
      // Moving first means a release outside the pressed node raises its exit and no click.
      MoveTo(e.position);
      PointerEvent event = MakeEvent();
      Node* pressed = pressed_.Get();
      Node* hovered = hovered_.Get();
      down_ = false;
      wentUp_ = true;
      if (pressed) pressed->onPointerUp.Raise(event);
      // A click needs the pointer still over the pressed node, and that node still present and
      // active after its onPointerUp handlers.
      if (pressed && pressed_.Get() && hovered == pressed && pressed->ActiveInHierarchy())
        pressed->onClick.Raise(event);
      if (Node* still = hovered_.Get()) still->onPointerExit.Raise(event);
      pressed_ = nullptr;
      hovered_ = nullptr;
      strokeRoot_ = nullptr;
      strokeSkip_ = nullptr;
      strokeConfined_ = false;
      return true;
    }
    case Kind::Letter:
      if (!LayersTakeLetter(e.letter)) onLetterKey.Raise(e.letter);
      return true;
    case Kind::Key: {
      if (LayersTakeKey(e.key)) return true;
      KeyPress press{e.key};
      onKey.Raise(press);
      // Back goes on to onBackKey only when neither a layer nor an onKey handler took it.
      if (e.key == Key::Back && !press.handled) {
        backThisFrame_ = true;
        onBackKey.Raise();
      }
      return true;
    }
  }
  return true;
}

// Down, Up, Down queued together take three frames: the first applies the press and stops at the
// release, the second applies the release and stops at the new press, the third applies that.
void InputDispatcher::BeginFrame() {
  wentDown_ = wentUp_ = backThisFrame_ = false;
  while (!queue_.empty()) {
    Event e = queue_.front();
    if (!Apply(e)) break;
    queue_.pop_front();
  }
}

}  // namespace engine
