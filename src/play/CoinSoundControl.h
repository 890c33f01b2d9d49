#pragma once
// CoinSoundControl: the coin sounds of flights, each after its own delay on
// the first of a few players that is free; with every player busy the sound
// is dropped, so a burst of coins never piles up noise. Nothing plays while
// sound is off. Registered as Instance.
#include <array>
#include <functional>

#include "engine/SingleInstance.h"
#include "play/PlaySound.h"

namespace letterfall {

class CoinSoundControl : public engine::SingleInstance<CoinSoundControl> {
 public:
  static constexpr int kPlayers = 3;
  static constexpr double kClipLength = 0.25;

  CoinSoundControl(PlaySound playSound, std::function<bool()> soundOn);

  void PlayCoinSound(double delay) { Schedule(delay, "coin", coinAudio_); }
  void PlayCoinDoneSound(double delay) { Schedule(delay, "coin_done", coinDoneAudio_); }

 private:
  void Schedule(double delay, const char* effect, std::array<double, kPlayers>& players);

  PlaySound playSound_;
  std::function<bool()> soundOn_;
  std::array<double, kPlayers> coinAudio_{};  // busy until (clock time)
  std::array<double, kPlayers> coinDoneAudio_{};
  int pending_ = 0;
};

}  // namespace letterfall
