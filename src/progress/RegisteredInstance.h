#pragma once
// A node class whose static Instance is set to the node in its creation step,
// like engine::SingleInstance (same registry reset between Worlds), but its
// destructor compares stored pointers instead of casting a half-destroyed
// object, which the undefined-behaviour sanitizer rejects.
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
  void OnRegister() override {
    engine::SingletonRegistry::Register(&Instance, [] { Instance = nullptr; });
    Instance = static_cast<T*>(this);
    registeredAs_ = Instance;
    Base::OnRegister();
  }

 private:
  T* registeredAs_ = nullptr;
};

}  // namespace letterfall
