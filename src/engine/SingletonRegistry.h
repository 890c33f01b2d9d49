#pragma once
// Reset hooks of the singleton helpers. Each singleton class registers its
// reset on first use; the current World resets them all when it becomes
// current and when it is destroyed, so one test's instances and flags never
// leak into the next.
#include <functional>

namespace engine {

class SingletonRegistry {
 public:
  // Registers a reset function once per key (the class's static storage address).
  static void Register(const void* key, std::function<void()> reset);
  static void ResetAll();
};

}  // namespace engine
