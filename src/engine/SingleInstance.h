#pragma once
// A node class whose static Instance is set to the node in its creation step
// (OnCreate). No lookup and no creation on demand: a second instance simply
// overwrites the first. Instance is cleared when that node is deleted and
// when the current World is created or destroyed, so tests start clean.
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
    // Compared by address: the T part is already gone here.
    if (registered_ == this) {
      Instance = nullptr;
      registered_ = nullptr;
    }
  }

  static inline T* Instance = nullptr;

 protected:
  void OnRegister() override {
    SingletonRegistry::Register(&Instance, [] {
      Instance = nullptr;
      registered_ = nullptr;
    });
    Instance = static_cast<T*>(this);
    registered_ = this;
    Base::OnRegister();
  }

 private:
  static inline const void* registered_ = nullptr;
};

}  // namespace engine
