#pragma once
// Hands work from any thread to the frame loop. Vendor libraries call back
// on threads of their own; their callbacks are posted here and run by
// Drain(), which the game calls once per frame on its main thread, so game
// state is only ever touched there. Work posted while draining waits for the
// next drain, so a handler that posts again cannot loop within a frame.
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace letterfall {

class MainThreadInbox {
 public:
  // Safe from any thread.
  void Post(std::function<void()> work);
  // Runs what was posted before the call, oldest first; returns how many.
  size_t Drain();
  bool Empty() const;

  // A callable that, from any thread, posts `fn` with its arguments here.
  template <typename... A>
  std::function<void(A...)> Wrap(std::function<void(A...)> fn) {
    if (!fn) return {};
    return [this, fn = std::move(fn)](A... args) {
      Post([fn, args...] { fn(args...); });
    };
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace letterfall
