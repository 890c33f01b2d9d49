#pragma once
// The nodes of one type that a lazy singleton may adopt: active in the
// World's tree and not marked for destruction, in tree order.
#include <vector>

#include "engine/Node.h"
#include "engine/World.h"

namespace engine {

template <typename T>
std::vector<T*> LiveInstancesOf(World& world) {
  std::vector<T*> found;
  world.ForEachNode([&](Node& node) {
    if (auto* t = dynamic_cast<T*>(&node); t && node.ActiveInHierarchy() && !node.IsDestroying())
      found.push_back(t);
  });
  return found;
}

}  // namespace engine
