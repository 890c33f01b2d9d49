#pragma once
// RateView: the rating prompt as the completion screen sees it. The screen
// raises onRateViewDisplay; until the prompt is built, opening it shows
// nothing and the player counts as not having rated (GameData.isRated).
namespace letterfall {

class RateView {
 public:
  static RateView& Instance() {
    static RateView instance;
    return instance;
  }
  // How many times the prompt was asked for in this run.
  int displayRequests = 0;
  void Display() { ++displayRequests; }
};

}  // namespace letterfall
