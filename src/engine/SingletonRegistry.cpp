/*
 * Keeps one reset function per key and runs them all on request, leaving them registered for the
 * next time.
 */
#include "engine/SingletonRegistry.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Entry {
  const void* key;
  std::function<void()> reset;
};

std::mutex& RegistryMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

void SingletonRegistry::Register(const void* key, std::function<void()> reset) {
  std::lock_guard<std::mutex> lock(RegistryMutex());
  for (const Entry& entry : Entries()) {
    if (entry.key == key) return;
  }
  Entries().push_back({key, std::move(reset)});
}

void SingletonRegistry::ResetAll() {
  std::vector<Entry> copy;
  {
    std::lock_guard<std::mutex> lock(RegistryMutex());
    copy = Entries();
  }
  // Run without the lock, because a reset that calls Register would otherwise deadlock on the
  // non-recursive mutex.
  for (const Entry& entry : copy) entry.reset();
}

}  // namespace engine
