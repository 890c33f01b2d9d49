#pragma once
// The game's one single-instance helper: a node class whose static Instance
// is set to the node in its creation step (OnCreate), with no lookup and no
// creation on demand; whoever builds the object (the start-up, a test) makes
// it. A second instance simply overwrites the first, and a node may take the
// place again later (ReclaimInstance, e.g. each time it is enabled). Whichever
// node holds the place when it is deleted clears it, so Instance never points
// at a deleted node; the current World clears every Instance when it is
// created and destroyed (SingletonRegistry), so each test starts clean.
//
//   class GameData : public engine::SingleInstance<GameData> { ... };
//   GameData::Instance->...
#include "engine/Node.h"
#include "engine/SingletonRegistry.h"

namespace engine {

template <typename T, typename Base = Node>
class SingleInstance : public Base {
 public:
  using Base::Base;
  ~SingleInstance() override {
    // Compared by address only: the T part is already gone here.
    if (self_ && Instance == self_) Instance = nullptr;
  }

  static inline T* Instance = nullptr;

 protected:
  // Takes the place again after another instance took it (once created).
  void ReclaimInstance() {
    if (self_) Instance = self_;
  }

  void OnRegister() override {
    SingletonRegistry::Register(&Instance, [] { Instance = nullptr; });
    self_ = static_cast<T*>(this);  // converted while the object is whole
    Instance = self_;
    Base::OnRegister();
  }

 private:
  T* self_ = nullptr;
};

}  // namespace engine
