#pragma once
// The stack of input layers: every key, typed letter and press goes to the
// topmost layer first (an advert over a guide over a popup over the screen);
// each layer says whether it took the event, and a modal layer takes
// whatever it does not use, so nothing reaches the layers beneath it. What
// no layer takes goes to the screen (the dispatcher's own signals). Layers
// are pushed and removed at the end of the frame (or at ApplyPending), so a
// layer may close itself, or open another, while it handles an event.
// Owned by the input dispatcher; the layers are owned by their features and
// must be removed before they die.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/Vector2.h"

namespace engine {

// The keys the game reacts to besides typed letters.
enum class Key { Enter, Back, Backspace, Space, Hint, Up, Down, Left, Right, Tab, BackTab, Help };

// Where a layer sends a press.
enum class PressRoute {
  Pass,     // not this layer's: the layers beneath get it
  Inside,   // the press hits only this layer's nodes (nothing, if it misses them)
  Beneath,  // the press skips this layer's nodes and goes to the screen's (a
            // screen button that closes the layer again, standing under it)
};

class InputLayer {
 public:
  // Front to back: the platform's overlays (an advert, a purchase sheet)
  // cover a guide, a guide covers a popup.
  enum class Rank { Popup = 1, Guide = 2, Overlay = 3 };

  virtual ~InputLayer() = default;
  // Shown in the log and the dump.
  virtual std::string_view LayerName() const = 0;
  // A modal layer takes every event it does not use itself.
  virtual bool Modal() const { return true; }
  // A key; true when taken. Enter left untaken presses DefaultButton().
  virtual bool OnKey(Key) { return false; }
  virtual bool OnLetter(char32_t) { return false; }
  // A press at a canvas point, before any node hears it.
  virtual PressRoute OnPress(Vector2) { return Modal() ? PressRoute::Inside : PressRoute::Pass; }
  // The node holding the layer's nodes (buttons, focus, hit test).
  virtual Node* LayerRoot() const = 0;
  // The button Enter presses (null: none); by default the front-most
  // button under LayerRoot() flagged defaultButton.
  virtual Node* DefaultButton() const;
};

// The front-most active touchable node under `root` flagged as a default
// button (null: none).
Node* FindDefaultButton(const Node& root);

class InputLayers {
 public:
  InputLayers() = default;
  InputLayers(const InputLayers&) = delete;
  InputLayers& operator=(const InputLayers&) = delete;

  // Both take effect at the next ApplyPending; pushing a layer already on
  // the stack, or removing one that is not, does nothing then.
  void Push(InputLayer& layer, InputLayer::Rank rank);
  void Remove(InputLayer& layer);
  void ApplyPending();
  // Takes a dying layer off at once, with its pending changes (not while
  // an event goes down the stack).
  void Forget(InputLayer& layer);

  // Topmost first: higher rank, then the later push of equal rank.
  const std::vector<InputLayer*>& TopFirst() const { return state_->layers; }
  InputLayer* Top() const { return state_->layers.empty() ? nullptr : state_->layers.front(); }
  bool Contains(const InputLayer& layer) const;

  // The layers that see an event: from the top down to the first modal one.
  std::vector<InputLayer*> Reached() const;

 private:
  friend class InputLayerSlot;
  struct Change {
    InputLayer* layer;
    InputLayer::Rank rank;
    bool push;
  };
  struct State {
    std::vector<InputLayer*> layers;
    std::vector<InputLayer::Rank> ranks;  // in step with layers
    std::vector<Change> pending;
    void Forget(InputLayer& layer);
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// A layer's place on a stack, kept by the layer's owner: Push and Remove
// as the layer comes and goes; dropping the slot takes the layer off at
// once (a stack that has gone first is left alone).
class InputLayerSlot {
 public:
  InputLayerSlot(InputLayers& layers, InputLayer& layer, InputLayer::Rank rank)
      : state_(layers.state_), layers_(&layers), layer_(&layer), rank_(rank) {}
  ~InputLayerSlot();
  InputLayerSlot(const InputLayerSlot&) = delete;
  InputLayerSlot& operator=(const InputLayerSlot&) = delete;

  void Push();
  void Remove();

 private:
  std::weak_ptr<InputLayers::State> state_;
  InputLayers* layers_;
  InputLayer* layer_;
  InputLayer::Rank rank_;
};

}  // namespace engine
