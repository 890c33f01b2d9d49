#pragma once
// engine::JThread and engine::StopToken: std::jthread and std::stop_token
// where the standard library has them, compat::JThread and compat::StopToken
// where it does not (libc++ 13, the browser toolchain). A build without
// threads (the browser build, which has no SharedArrayBuffer) runs the work
// at once, on the calling thread, inside the constructor: its results are
// then ready when the caller first polls for them.
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <type_traits>
#include <utility>
#include <version>
#if defined(__cpp_lib_jthread)
#include <stop_token>
#endif

namespace engine {

namespace compat {

class StopToken {
 public:
  StopToken() = default;
  bool stop_requested() const noexcept { return flag_ && flag_->load(); }
  bool stop_possible() const noexcept { return flag_ != nullptr; }

 private:
  friend class JThread;
  explicit StopToken(std::shared_ptr<std::atomic<bool>> flag) : flag_(std::move(flag)) {}
  std::shared_ptr<std::atomic<bool>> flag_;
};

class JThread {
 public:
  JThread() noexcept = default;

  // As std::jthread: a callable that takes a StopToken first gets one.
  template <typename F, typename... Args>
  explicit JThread(F&& f, Args&&... args) : stop_(std::make_shared<std::atomic<bool>>(false)) {
    auto work = [fn = std::forward<F>(f), token = StopToken(stop_)](auto&&... a) mutable {
      if constexpr (std::is_invocable_v<std::decay_t<F>&, StopToken, decltype(a)...>)
        std::invoke(fn, token, std::forward<decltype(a)>(a)...);
      else
        std::invoke(fn, std::forward<decltype(a)>(a)...);
    };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    work(std::forward<Args>(args)...);
#else
    thread_ = std::thread(std::move(work), std::forward<Args>(args)...);
#endif
  }
  ~JThread() { Finish(); }
  JThread(JThread&& other) noexcept = default;
  JThread& operator=(JThread&& other) noexcept {
    if (this != &other) {
      Finish();
      thread_ = std::move(other.thread_);
      stop_ = std::move(other.stop_);
    }
    return *this;
  }
  JThread(const JThread&) = delete;
  JThread& operator=(const JThread&) = delete;

  bool joinable() const noexcept { return thread_.joinable(); }
  void join() { thread_.join(); }
  bool request_stop() noexcept { return stop_ && !stop_->exchange(true); }
  StopToken get_stop_token() const noexcept { return StopToken(stop_); }

 private:
  void Finish() {
    if (thread_.joinable()) {
      request_stop();
      thread_.join();
    }
  }

  std::thread thread_;
  std::shared_ptr<std::atomic<bool>> stop_;
};

}  // namespace compat

#if defined(__cpp_lib_jthread)
using JThread = std::jthread;
using StopToken = std::stop_token;
#else
using JThread = compat::JThread;
using StopToken = compat::StopToken;
#endif

}  // namespace engine
