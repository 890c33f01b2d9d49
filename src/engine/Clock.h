#pragma once
// The virtual clock of one World, advanced by the host once per frame: real
// time on the desktop, fixed 1/60 s steps in headless runs and tests. Time is
// kept in double so thousands of float-sized steps do not drift.
#include <cstdint>

namespace engine {

class Clock {
 public:
  // Comparisons of due times allow this much float drift ("0.5 s after t"
  // is due on the first frame whose time is >= t + 0.5 - kEpsilon).
  static constexpr double kEpsilon = 1e-6;

  // Starts a new frame: scaled time moves by dt * timeScale, unscaled by dt.
  void Advance(double dt);

  double Time() const { return time_; }
  double UnscaledTime() const { return unscaledTime_; }
  float DeltaTime() const { return deltaTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  // Number of frames begun; 0 before the first Advance.
  uint64_t FrameCount() const { return frameCount_; }
  double TimeScale() const { return timeScale_; }
  void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }

  static bool Reached(double now, double due) { return now + kEpsilon >= due; }

 private:
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  double timeScale_ = 1.0;
  uint64_t frameCount_ = 0;
};

}  // namespace engine
