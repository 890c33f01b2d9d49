/*
 * Sleeps out each frame's slot against a running deadline, which moves on by whole periods so that
 * a late wake-up does not shift the beat.
 */
#include "app/hosts/FramePacer.h"

#include <chrono>
#include <thread>

namespace letterfall::app {

namespace {

// Sleeps shorter than this are not worth a wake-up's lateness.
constexpr double kShortestSleep = 0.0005;

}  // namespace

FramePacer::FramePacer(Now now, Sleep sleep, double period)
    : now_(std::move(now)), sleep_(std::move(sleep)), period_(period) {}

FramePacer FramePacer::RealTime(double period) {
  return FramePacer(
      [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
      },
      [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); },
      period);
}

void FramePacer::EndFrame() {
  double now = now_();
  // The first call only starts the beat. With a 16 ms period begun at 100, a frame ending at 106
  // sleeps 10; one ending at 133 restarts there.
  if (!started_ || now - deadline_ > period_) {
    started_ = true;
    deadline_ = now;
  } else if (deadline_ - now > kShortestSleep) {
    sleep_(deadline_ - now);
  }
  deadline_ += period_;
}

}  // namespace letterfall::app
