#pragma once
// Lazy singleton node (the notification scheduler uses it). As SingletonMono,
// except: the quitting flag is set when the application quits (World::Quit);
// its warnings are logged only when debugLogs is on (debug builds); when more
// than one exists the first found is returned; a created node survives
// screen-set changes only while isGlobal is true and the app is running.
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
class MonoSingleton : public Node {
 public:
  using Node::Node;

#ifdef NDEBUG
  static inline bool debugLogs = false;
#else
  static inline bool debugLogs = true;
#endif
  static inline bool isGlobal = true;

  static T* Instance() {
    RegisterReset();
    if (quitting_) {
      if (debugLogs) {
        LogWarning("[Singleton] " + TypeName<T>() +
                   " already destroyed on application quit. Won't create again - returning null.");
      }
      return nullptr;
    }
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (instance_) return instance_;
    World* world = World::Current();
    if (!world) return nullptr;
    WatchQuit(world);
    std::vector<T*> found = LiveInstancesOf<T>(*world);
    if (!found.empty()) {
      instance_ = found.front();
      if (found.size() > 1 && debugLogs) {
        LogWarning("[Singleton] " + TypeName<T>() + " should never be more than 1 in scene!");
      }
      return instance_;
    }
    auto created = std::make_unique<T>();
    created->SetName("(singleton) " + TypeName<T>());
    created->persistent = isGlobal && !world->IsQuitting();
    instance_ = created.get();
    world->Root().AddChild(std::move(created));
    return instance_;
  }

  static void ResetSingleton() {
    instance_ = nullptr;
    quitting_ = false;
    quitWatch_ = Connection();
  }

 protected:
  virtual void Init() {}

  void OnCreate() override {
    RegisterReset();
    if (World* world = GetWorld()) WatchQuit(world);
    if (instance_ && instance_ != static_cast<T*>(this)) {
      Destroy();
      return;
    }
    Init();
  }

  void OnDestroy() override {
    if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
  }

 private:
  static void RegisterReset() { SingletonRegistry::Register(&instance_, &ResetSingleton); }
  static void WatchQuit(World* world) {
    if (quitWatch_.Connected()) return;
    quitWatch_ = world->onApplicationQuit.Connect([] { quitting_ = true; });
  }

  static inline T* instance_ = nullptr;
  static inline bool quitting_ = false;
  static inline Connection quitWatch_;
  static inline std::recursive_mutex mutex_;
};

}  // namespace engine
