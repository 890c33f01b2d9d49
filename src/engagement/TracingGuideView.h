#pragma once
// TracingGuideView: what the two first-play guides share. When shown it
// asks the swipe judge for one word of the level (RequestMatchWord), shows
// the message with that word in colour and starts the finger on the real
// tray keys. A touched letter hides the finger, a wrong word brings it back,
// the requested word ends the guide (OnRequestedWordSwiped). However the
// guide goes, it stops listening and the finger stops. Owned by the guide
// canvas.
#include <string>

#include "engagement/GuideAnim.h"
#include "engagement/GuideMessage.h"
#include "engagement/GuideViewScript.h"
#include "engine/Signal.h"

namespace letterfall {

class LetterTray;
class PickedUpLetterHandler;

class TracingGuideView : public GuideViewScript {
 public:
  // The message panel's height (from the centre) in the clue mode's layout.
  static constexpr float kClueMessageY = -150;
  struct Step {
    std::string name;         // node name
    std::string type;         // guideViewType
    std::string textKey;      // language key of the message
    std::string defaultText;  // its English default
    size_t wordIndex = 0;     // which word of the level to trace
    bool second = false;      // the second guide's letter orders
  };

  explicit TracingGuideView(Step step);

  const std::string& RequestedWord() const { return word_; }
  GuideMessage* msgRect = nullptr;
  engine::Node* container = nullptr;
  GuideAnim* guideAnim = nullptr;
  std::vector<int> letterIndex;  // 1-based tray positions traced

 protected:
  void OnEnable() override;
  void OnGuideRemoved() override;
  virtual void OnRequestedWordSwiped() = 0;
  bool IsClue() const;
  // The word judge the guide asked for its word (null until it started on a
  // play screen).
  PickedUpLetterHandler* Judge() const { return judge_; }

 private:
  bool Start();
  void Layout();
  void OnLetterTouched();
  void OnWrongWord();

  Step step_;
  std::string word_;
  bool started_ = false;
  PickedUpLetterHandler* judge_ = nullptr;
  LetterTray* tray_ = nullptr;
  engine::ScopedConnections listening_;
};

}  // namespace letterfall
