#pragma once
// A node class whose static Instance is set to the node in its creation step,
// like engine::SingleInstance (same registry reset between Worlds), for the
// game's controllers that also take the place again each time they become
// active (ReclaimInstance): whichever node holds the place when it is deleted
// clears it, so Instance never points at a deleted node.
#include "engine/Node.h"
#include "engine/SingletonRegistry.h"

namespace letterfall {

template <typename T, typename Base = engine::Node>
class RegisteredInstance : public Base {
 public:
  using Base::Base;
  ~RegisteredInstance() override {
    if (registeredAs_ && Instance == registeredAs_) Instance = nullptr;
  }

  static inline T* Instance = nullptr;

 protected:
  void ReclaimInstance() { Instance = static_cast<T*>(this); }

  void OnRegister() override {
    engine::SingletonRegistry::Register(&Instance, [] { Instance = nullptr; });
    Instance = static_cast<T*>(this);
    registeredAs_ = Instance;  // this object, as a T, taken while it is whole
    Base::OnRegister();
  }

 private:
  T* registeredAs_ = nullptr;
};

}  // namespace letterfall
