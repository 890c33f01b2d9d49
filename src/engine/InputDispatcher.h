#pragma once
// The primary pointer and the keys, as the game sees them each frame. The
// host feeds raw events at any time (canvas units); at the start of every
// frame (World::onFrameBegin, before any OnUpdate) the queued events are
// applied in order and delivered to the nodes:
//   press    onPointerEnter then onPointerDown on the front-most touchable node
//   move     onPointerExit / onPointerEnter as the pointer crosses nodes
//   release  onPointerUp on the pressed node, onClick when still over it,
//            onPointerExit on the node under the pointer
// Enter and exit are only reported while the pointer is down (a touch
// screen's rules; a mouse hovering reports nothing). A press and a release
// that arrive in the same frame are split over two frames, so every press
// has a frame in which the pointer is held: node reactions to the press and
// to the moves always come before the frame that reports the release.
// Front-most means last in DrawOrder; hit shapes are the nodes' own (circles
// for round keys). Keys are raised in queue order with the events around
// them; a handler that takes a key marks it handled, so later handlers (and,
// for the back key, the game's BackWentDown) leave it alone. Every event
// goes down the stack of input layers first (InputLayers.h): a press, a
// key or a letter that a layer takes, or that a modal layer stops, never
// reaches the screen's handlers below. Owned by the host, one per World.
#include <deque>
#include <functional>

#include "engine/InputLayers.h"
#include "engine/Node.h"
#include "engine/Signal.h"
#include "engine/Vector2.h"

namespace engine {

class World;

struct KeyPress {
  Key key;
  bool handled = false;  // set by the handler that took the key
};

class InputDispatcher {
 public:
  explicit InputDispatcher(World& world);
  ~InputDispatcher();
  InputDispatcher(const InputDispatcher&) = delete;
  InputDispatcher& operator=(const InputDispatcher&) = delete;

  // The dispatcher of the current World (the last one created), or null.
  static InputDispatcher* Current();

  // ---- Fed by the host ----
  void PointerDown(Vector2 canvasPoint);
  void PointerMove(Vector2 canvasPoint);
  void PointerUp(Vector2 canvasPoint);
  void LetterKey(char32_t letter);  // a typed letter, upper case
  void KeyDown(Key key);
  void EnterKey() { KeyDown(Key::Enter); }
  void BackKey() { KeyDown(Key::Back); }

  // ---- Read by the game during a frame ----
  bool PointerWentDown() const { return wentDown_; }
  bool PointerHeld() const { return down_; }
  bool PointerWentUp() const { return wentUp_; }
  Vector2 PointerPosition() const { return position_; }
  bool BackWentDown() const { return backThisFrame_; }
  // Is the pointer over a touchable node? Nodes for which `ignore` returns
  // true do not count (the play screen ignores its own tray keys).
  bool IsPointerOverTouchable(const std::function<bool(const Node&)>& ignore = {}) const;
  // Front-most touchable node at a canvas point (null if none); with
  // `within`, only that node and its descendants count, with `without`,
  // that node and its descendants do not.
  Node* HitTest(Vector2 canvasPoint, const Node* within = nullptr,
                const Node* without = nullptr) const;
  // Presses a button like a tap on its centre (over the next two frames).
  void PressNode(const Node& button);

  // The layers over the screen; features push theirs here.
  InputLayers& Layers() { return layers_; }
  const InputLayers& Layers() const { return layers_; }

  Signal<void(char32_t)> onLetterKey;
  // Every key press, in subscription order; then, for an unhandled back
  // key, BackWentDown() and onBackKey.
  Signal<void(KeyPress&)> onKey;
  Signal<void()> onBackKey;
  // Raised when the host feeds a press, before it is queued (a keyboard
  // stroke in progress gives way to the real pointer).
  Signal<void()> onPressFed;

  // While off, a new press reaches no node and is not reported as a press:
  // its whole stroke (moves and release) is dropped. A stroke already under
  // way goes on. Screens switch it off while a blocking animation plays.
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool Enabled() const { return enabled_; }

 private:
  enum class Kind { Down, Move, Up, Letter, Key };
  struct Event {
    Kind kind;
    Vector2 position;
    char32_t letter = 0;
    engine::Key key = engine::Key::Enter;
  };
  void BeginFrame();
  // The layers' turn at a key or letter: true when one took it or a modal
  // one stopped it.
  bool LayersTakeKey(engine::Key key);
  bool LayersTakeLetter(char32_t letter);
  // Where a new press may land: within the returned subtree (null: the
  // whole tree), never in `*skip`'s; `*none` when a layer keeps the press
  // but has no nodes.
  const Node* PressRoot(Vector2 point, bool* none, const Node** skip);
  // False when the event must wait for the next frame.
  bool Apply(const Event& event);
  void MoveTo(Vector2 position);
  PointerEvent MakeEvent() const;

  World& world_;
  Connection frameConnection_, frameEndConnection_;
  InputLayers layers_;
  std::deque<Event> queue_;
  bool down_ = false, wentDown_ = false, wentUp_ = false, backThisFrame_ = false;
  bool enabled_ = true;
  bool dropping_ = false;  // the stroke of a press made while off
  Vector2 position_{}, pressPosition_{};
  NodeRef<Node> pressed_, hovered_;
  NodeRef<Node> strokeRoot_;     // the layer node the stroke is confined to
  NodeRef<Node> strokeSkip_;     // the layer node the stroke passes under
  bool strokeConfined_ = false;  // the stroke hits only strokeRoot_'s nodes
};

}  // namespace engine
