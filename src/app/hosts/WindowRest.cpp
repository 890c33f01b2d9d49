/*
 * Judges rest from the window's flags and the moment focus was lost; it reads no clock, so callers
 * must pass times from the same one.
 */
#include "app/hosts/WindowRest.h"

namespace letterfall::app {

void WindowRest::SetFocused(bool focused, double now) {
  // A repeated loss of focus must not restart the countdown.
  if (focused == focused_) return;
  focused_ = focused;
  if (!focused) unfocusedSince_ = now;
}

bool WindowRest::Resting(double now) const {
  if (minimised_ || hidden_) return true;
  return !focused_ && now - unfocusedSince_ >= kUnfocusedRestAfter;
}

double WindowRest::SecondsUntilRest(double now) const {
  if (focused_ || Resting(now)) return -1;
  // Focus lost at 100 and asked at 105 gives 15.
  return unfocusedSince_ + kUnfocusedRestAfter - now;
}

}  // namespace letterfall::app
