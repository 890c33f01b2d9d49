/*
 * Queues pushes and removals in a shared state and replays them in ApplyPending, where the layers
 * and ranks vectors must change together because an index into one is used on the other. Forget
 * bypasses the queue. A slot holds the state weakly and checks it before touching its raw stack
 * pointer, which dangles once the stack is gone.
 */
#include "engine/InputLayers.h"

#include <algorithm>

#include "engine/DrawOrder.h"

namespace engine {

Node* InputLayer::DefaultButton() const {
  Node* root = LayerRoot();
  return root ? FindDefaultButton(*root) : nullptr;
}

Node* FindDefaultButton(const Node& root) {
  Node* found = nullptr;
  // No early exit: items come back to front, so the last match replaces those drawn beneath it.
  for (const DrawItem& item : DrawOrder::Collect(root)) {
    const Node* node = item.node;
    if (node->defaultButton && node->touchable && !node->IsDestroying() &&
        node->ActiveInHierarchy())
      found = const_cast<Node*>(node);
  }
  return found;
}

void InputLayers::Push(InputLayer& layer, InputLayer::Rank rank) {
  state_->pending.push_back({&layer, rank, true});
}

void InputLayers::Remove(InputLayer& layer) { state_->pending.push_back({&layer, {}, false}); }

bool InputLayers::Contains(const InputLayer& layer) const {
  const auto& layers = state_->layers;
  return std::find(layers.begin(), layers.end(), &layer) != layers.end();
}

void InputLayers::ApplyPending() {
  State& s = *state_;
  std::vector<Change> changes;
  // Changes replay in call order, so a Remove then a Push of one layer in the same frame lifts it
  // to the top of its rank.
  changes.swap(s.pending);
  for (const Change& change : changes) {
    auto found = std::find(s.layers.begin(), s.layers.end(), change.layer);
    if (!change.push) {
      if (found == s.layers.end()) continue;
      // The rank goes first, while `found` still gives the index; erasing from layers invalidates
      // it.
      s.ranks.erase(s.ranks.begin() + (found - s.layers.begin()));
      s.layers.erase(found);
      continue;
    }
    if (found != s.layers.end()) continue;
    // Above every layer of a lower or equal rank: the newest is on top.
    size_t at = 0;
    while (at < s.ranks.size() && s.ranks[at] > change.rank) ++at;
    // With ranks {3, 2, 1}, a push of rank 2 stops at index 1 and gives {3, 2, 2, 1}.
    s.layers.insert(s.layers.begin() + static_cast<std::ptrdiff_t>(at), change.layer);
    s.ranks.insert(s.ranks.begin() + static_cast<std::ptrdiff_t>(at), change.rank);
  }
}

void InputLayers::Forget(InputLayer& layer) { state_->Forget(layer); }

void InputLayers::State::Forget(InputLayer& layer) {
  // A queued push left behind would put a dead layer's pointer on the stack at the next
  // ApplyPending.
  std::erase_if(pending, [&](const Change& change) { return change.layer == &layer; });
  auto found = std::find(layers.begin(), layers.end(), &layer);
  if (found == layers.end()) return;
  ranks.erase(ranks.begin() + (found - layers.begin()));
  layers.erase(found);
}

std::vector<InputLayer*> InputLayers::Reached() const {
  std::vector<InputLayer*> reached;
  for (InputLayer* layer : state_->layers) {
    reached.push_back(layer);
    // The modal layer itself is included, as the last entry.
    if (layer->Modal()) break;
  }
  return reached;
}

InputLayerSlot::~InputLayerSlot() {
  if (std::shared_ptr<InputLayers::State> state = state_.lock()) state->Forget(*layer_);
}

void InputLayerSlot::Push() {
  if (!state_.expired()) layers_->Push(*layer_, rank_);
}

void InputLayerSlot::Remove() {
  if (!state_.expired()) layers_->Remove(*layer_);
}

}  // namespace engine
