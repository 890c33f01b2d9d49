#pragma once
// LetterTray: the round panel of the play screen on which the level's
// letters stand as keys on a circle. Lays the keys out for the current
// level (from its key pool, so keys are reused), tints the tray for the
// series, shuffles the keys along curved paths on request, and lifts them
// above the first-play guide. The slot positions are fixed by the layout;
// a shuffle only changes which key stands in which slot. Lives with the
// play screen; registered as Instance; owns its keys through the pool.
#include <functional>
#include <string>
#include <vector>

#include "engine/Circle.h"
#include "engine/ObjectPoolSimple.h"
#include "engine/SingleInstance.h"
#include "engine/Tween.h"
#include "play/PlayLook.h"
#include "play/PlaySound.h"

namespace letterfall {

class WordGestureReceiver;

class LetterTray : public engine::SingleInstance<LetterTray> {
 public:
  // Room left for the keys when the circle's radius is taken from the tray's height.
  static constexpr float kKeyRoom = 176;
  static constexpr double kShuffleDuration = 0.3;
  static constexpr int kShuffleSegments = 10;
  static constexpr float kDefaultSize = 620;

  struct Sources {
    // The level's letter string; empty: the level in play (GameInfoHolder).
    std::function<std::string()> trayLetters;
    PlaySound playSound;  // the keys' "letter"/"unletter" sounds
  };

  explicit LetterTray(Sources sources = {});

  std::vector<engine::Vector2> letterAnchorPositions;
  std::vector<WordGestureReceiver*> letterObjectRects;
  engine::ObjectPoolSimple* objectPool = nullptr;
  engine::Node* letterTransform = nullptr;
  engine::Circle* trayImage = nullptr;
  std::vector<engine::Tween> tweenList;

  // Builds the keys of the level's letters; the clue tray replaces it.
  virtual void LayoutLetterAtTray();
  void UpdateTrayColor();
  void RearrangeLetter();
  static bool arrayEquals(const std::vector<WordGestureReceiver*>& a,
                          const std::vector<WordGestureReceiver*>& b);
  WordGestureReceiver* getCellObject();
  // A key from the pool, under the tray at its centre, showing `letter` in
  // the series' look, unlit.
  WordGestureReceiver* TakeKey(const std::string& letter, const PlayLook& look);
  void ReturnAllCell();
  void onGuideViewPresent(const std::string& type);
  void onGuideViewDismiss(const std::string& type);
  void PlayAppear();
  void PlayDisappear();

  // The circle's radius for the tray's current height.
  float Radius() const { return (Size().y - kKeyRoom) * 0.5f; }
  int trayImageIndex = 0;  // which of the two tray looks is shown
  // The keys stand above the first-play guide (between its two steps).
  bool keysLifted = false;

 protected:
  void OnStart() override;

 private:
  std::string Letters() const;

  Sources sources_;
  engine::Circle* rim_ = nullptr;
  engine::Tween show_;
  engine::ScopedConnections standing_;
};

}  // namespace letterfall
