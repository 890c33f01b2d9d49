/*
 * Hands out reusable child nodes: Take pops the inactive stack or falls back to MakeCopy, and
 * Return puts a node back after finding it in the used list. SetTemplate and the capacity must be
 * set before OnCreate runs; without a factory the prefill adds nothing and logs an error per copy.
 */
#include "engine/ObjectPoolSimple.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

void ObjectPoolSimple::SetTemplate(std::string templateName, Factory factory) {
  templateName_ = std::move(templateName);
  factory_ = std::move(factory);
}

void ObjectPoolSimple::OnCreate() {
  for (int i = 0; i < initialCapacity; ++i) {
    if (Node* copy = MakeCopy()) stack_.push_back(NodeRef<Node>(copy));
  }
}

Node* ObjectPoolSimple::MakeCopy() {
  if (!factory_) {
    LogError("ObjectPoolSimple '" + Name() + "' has no template");
    return nullptr;
  }
  std::unique_ptr<Node> copy = factory_();
  if (!copy) return nullptr;
  copy->SetName(templateName_ + "_" + std::to_string(created_));
  // Not reached when the factory yields null, so the numbers have no gaps: Item_0, Item_1.
  ++created_;
  // Done before AddChild, so the copy joins the pool already inactive.
  copy->SetActive(false);
  return AddChild(std::move(copy));
}

Node* ObjectPoolSimple::Take() {
  Node* item = nullptr;
  while (!stack_.empty() && !item) {
    item = stack_.back().Get();  // a copy destroyed while pooled is skipped
    stack_.pop_back();
  }
  if (!item) item = MakeCopy();
  if (!item) return nullptr;
  used_.push_back(item);
  item->SetActive(true);
  return item;
}

void ObjectPoolSimple::Return(Node* item) {
  auto it = std::find(used_.begin(), used_.end(), item);
  if (!item || it == used_.end()) {
    LogWarning("ObjectPoolSimple '" + Name() + "': returned node is not in use from this pool");
    return;
  }
  used_.erase(it);
  item->SetActive(false);
  if (item->Parent() != this) item->SetParent(this);
  stack_.push_back(NodeRef<Node>(item));
}

}  // namespace engine
