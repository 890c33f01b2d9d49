/*
 * Work posted from other threads waits under a mutex until Drain runs it, in order, on its
 * caller's thread.
 */
#include "platform/MainThreadInbox.h"

#include <utility>

namespace letterfall {

void MainThreadInbox::Post(std::function<void()> work) {
  if (!work) return;
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(work));
}

size_t MainThreadInbox::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(queue_);
  }
  // Runs unlocked, so work may call Post; what it adds waits for the next Drain.
  for (auto& work : batch) work();
  return batch.size();
}

bool MainThreadInbox::Empty() const {
  std::lock_guard lock(mutex_);
  return queue_.empty();
}

}  // namespace letterfall
