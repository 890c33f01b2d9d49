#pragma once
// The selection list of a stroke: the tray keys picked so far, first
// selected first, kept in step with the judge's letter list
// (StrokeLetters, the judge), which announces the spelled word. Keys light
// up as they join and go dark as they leave. Emptied by the judge after every
// release, when a popup interrupts the stroke, when a guide appears and when
// the play screen leaves. Lives with the play screen and is built with the
// hub, the play screen's controller and the judge (all outlive it);
// registered as Instance when created and when enabled (for the keyboard
// host). Refers to the keys, which the tray's pool owns.
#include <vector>

#include "engine/Node.h"
#include "engine/SingleInstance.h"
#include "play/PlayOverlaySignals.h"
#include "play/StrokeLetters.h"

namespace letterfall {

class GameEventController;
class PlayGameViewController;
class WordGestureReceiver;

class PickedUpLetterSelection : public engine::SingleInstance<PickedUpLetterSelection> {
 public:
  PickedUpLetterSelection(GameEventController& hub, PlayGameViewController& view,
                          StrokeLetters& judge, PlayOverlaySignals overlay = {});

  const std::vector<WordGestureReceiver*>& pickedUpWords() const { return keys_; }
  size_t Count() const { return keys_.size(); }

  void AddWord(WordGestureReceiver* key);
  void removeWord(int index);
  // Unselects every key and empties both lists; announces nothing.
  void cleanWords();
  void onSwipeInterrupt();
  // The judge emptied its letter list: unselect the keys to match.
  void OnJudgeCleaned();

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UnselectAll();
  void Announce();

  GameEventController& hub_;
  PlayGameViewController& view_;
  StrokeLetters& judge_;
  PlayOverlaySignals overlay_;
  std::vector<WordGestureReceiver*> keys_;
  engine::ScopedConnections standing_;
  engine::ScopedConnections whileEnabled_;
};

}  // namespace letterfall
