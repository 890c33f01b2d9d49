#pragma once
// The game's provider of the local date and time (the device's clock).
//
// By default it follows the system's local time. Started at a given moment
// (`--now`) it runs on from there with the game's virtual clock, through an
// injected function that returns elapsed virtual seconds, so a headless run is
// as reproducible as its frames. Tests set it and advance it directly.
// Owned by the host; game code reaches it through the device facts.
#include <functional>
#include <optional>

#include "engine/DateTime.h"

namespace engine {

class LocalClock {
 public:
  using ElapsedSeconds = std::function<double()>;

  // Follows the system's local time.
  LocalClock() = default;

  // The local date and time now, to the second.
  DateTime Now() const;

  // From now on the time is `start` plus the virtual seconds elapsed since this
  // call, read through `elapsed` (no function: the time stands still at `start`
  // until advanced).
  void StartAt(DateTime start, ElapsedSeconds elapsed = {});
  // Back to the system's local time (and no offset).
  void FollowSystem();
  // Jumps to `now`; a virtual clock, if any, keeps running from there.
  void Set(DateTime now);
  // Moves the time on (or back, with a negative value) in any mode.
  void Advance(double seconds);

  bool FollowsSystem() const { return !anchor_; }

  // The system's local time, to the second.
  static DateTime SystemNow();

 private:
  double Elapsed() const { return elapsed_ ? elapsed_() : 0.0; }

  std::optional<DateTime> anchor_;
  ElapsedSeconds elapsed_;
  double elapsedAtAnchor_ = 0;
  double offset_ = 0;
};

}  // namespace engine
