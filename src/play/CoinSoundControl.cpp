/*
 * Delayed coin sounds pick their player only when the delay runs out, by comparing each slot's
 * busy-until time with the world clock.
 */
#include "play/CoinSoundControl.h"

#include "engine/World.h"

namespace letterfall {

CoinSoundControl::CoinSoundControl(PlaySound playSound, std::function<bool()> soundOn)
    : SingleInstance("CoinSoundControl"),
      playSound_(std::move(playSound)),
      soundOn_(std::move(soundOn)) {}

void CoinSoundControl::Schedule(double delay, const char* effect,
                                std::array<double, kPlayers>& players) {
  if (soundOn_ && !soundOn_()) return;
  auto play = [this, effect, &players] {
    const double now = GetWorld() ? GetWorld()->Time() : 0;
    for (double& busyUntil : players) {
      if (busyUntil <= now) {
        busyUntil = now + kClipLength;
        Play(playSound_, effect);
        return;
      }
    }
  };
  // While inactive the sound plays at once, without its delay.
  if (!ActiveInHierarchy()) {
    play();
    return;
  }
  // The counter gives each pending sound its own name.
  Invoke("CoinSound" + std::to_string(pending_++), delay, play);
}

}  // namespace letterfall
