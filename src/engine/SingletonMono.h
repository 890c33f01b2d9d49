#pragma once
// Lazy, self-creating singleton node (the advert policy uses it).
//
// Instance(): after the instance was destroyed (the "quitting" flag) it logs a
// warning and returns null. Otherwise, under a per-class lock, it takes the
// registered instance, or finds one active in the current World's tree, or
// creates a node "(singleton) <Type>" under the World's root that survives
// screen-set changes. More than one found is logged as an error and the first
// is used. In its creation step a duplicate destroys itself; the real one runs
// Init(). Destroying the registered instance logs "<Type>onDestory" and sets
// the quitting flag.
//
// A destroyed duplicate does not set the quitting flag: that would leave the
// live instance unreachable.
#include <mutex>
#include <string>
#include <vector>

#include "engine/LiveInstances.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SingletonRegistry.h"
#include "engine/TypeName.h"
#include "engine/World.h"

namespace engine {

template <typename T>
class SingletonMono : public Node {
 public:
  using Node::Node;

  static T* Instance() {
    RegisterReset();
    if (quitting_) {
      LogWarning("[Singleton] Instance '" + TypeName<T>() +
                 "' already destroyed on application quit. Won't create again - returning null.");
      return nullptr;
    }
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (instance_) return instance_;
    World* world = World::Current();
    if (!world) return nullptr;
    std::vector<T*> found = LiveInstancesOf<T>(*world);
    if (!found.empty()) {
      instance_ = found.front();
      if (found.size() > 1) {
        LogError(
            "[Singleton] Something went really wrong  - there should never be more than 1 "
            "singleton! Reopening the scene might fix it.");
      }
      return instance_;
    }
    auto created = std::make_unique<T>();
    created->SetName("(singleton) " + TypeName<T>());
    created->persistent = true;
    instance_ = created.get();  // before OnCreate, so Init() may use Instance()
    world->Root().AddChild(std::move(created));
    return instance_;
  }

  // Test hook (also run when the current World is created and destroyed).
  static void ResetSingleton() {
    instance_ = nullptr;
    quitting_ = false;
  }

 protected:
  virtual void Init() {}

  void OnCreate() override {
    RegisterReset();
    persistent = true;
    if (instance_ && instance_ != static_cast<T*>(this)) {
      Destroy();
      return;
    }
    Init();
  }

  void OnDestroy() override {
    LogInfo(TypeName<T>() + "onDestory");
    if (instance_ == static_cast<T*>(this) || !instance_) {
      quitting_ = true;
      instance_ = nullptr;
    }
  }

 private:
  static void RegisterReset() { SingletonRegistry::Register(&instance_, &ResetSingleton); }

  static inline T* instance_ = nullptr;
  static inline bool quitting_ = false;
  static inline std::recursive_mutex mutex_;
};

}  // namespace engine
