#pragma once
// A stack of inactive copies of one template node, kept as children of the
// pool node, plus the list of copies in use (tray keys, board cells, clue
// cards, dots). New copies come from a factory and are named
// "<template name>_<number of copies the pool already holds>". The initial
// capacity is created when the pool node is first activated.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

class ObjectPoolSimple : public Node {
 public:
  using Factory = std::function<std::unique_ptr<Node>()>;

  explicit ObjectPoolSimple(std::string name = "ObjectPoolSimple") : Node(std::move(name)) {}

  // The template's name and a factory that makes one fresh copy of it.
  void SetTemplate(std::string templateName, Factory factory);
  int initialCapacity = 0;

  // Pops an inactive copy (or makes one), records it as used and activates it.
  // It stays under the pool until the caller moves it.
  Node* Take();
  template <typename T>
  T* TakeAs() {
    return static_cast<T*>(Take());
  }
  // Deactivates the copy, moves it back under the pool and pushes it on the
  // stack. A node that is not in use from this pool is ignored (with a
  // warning), so a double return never hands one copy out twice.
  void Return(Node* item);

  size_t InactiveCount() const { return stack_.size(); }
  const std::vector<Node*>& Used() const { return used_; }
  // Every copy made so far.
  size_t TotalCount() const { return created_; }

 protected:
  void OnCreate() override;

 private:
  Node* MakeCopy();

  std::string templateName_ = "Item";
  Factory factory_;
  std::vector<NodeRef<Node>> stack_;
  std::vector<Node*> used_;
  size_t created_ = 0;
};

}  // namespace engine
