#pragma once
// GuideNoteView: a guide that only tells something: the screen dims, a
// panel with an icon and a short text stands above the control it is about
// (found by node name, lifted above the dimming by its own screen), and
// "Got it" (also Enter), Back or a tap anywhere takes it away. A tap or a
// swipe outside the panel, or a typed letter, takes it away and goes on to
// the game, so the swipe that follows a tip still counts. A note that may
// not be tapped away keeps every press to itself. The shuffle, bonus-word,
// star-word, ad-removal and finished-series guides are made of it. Owned by
// the guide canvas.
#include <functional>
#include <string>

#include "engagement/GuideViewScript.h"
#include "engine/Label.h"
#include "engine/RoundedRect.h"
#include "screens/UIViewButton.h"

namespace letterfall {

class GuideNoteView : public GuideViewScript {
 public:
  struct Look {
    std::string name, type;
    std::string icon;  // an icon-font glyph
    engine::Color iconColor = engine::Color::White();
    std::string text;  // already looked up
    std::string buttonName = "GotItButton";
    std::string buttonText = "Got it";
    std::string target;  // node to stand above; empty: centred
    float gap = 150;     // from the target's centre to the panel's bottom
    bool tapAnywhereCloses = true;
  };

  explicit GuideNoteView(Look look);

  engine::RoundedRect* panel = nullptr;
  engine::Label* content = nullptr;
  UIViewButton* button = nullptr;
  // Runs on the button, once the guide has gone; empty: just close.
  std::function<void()> onButton;
  // Extra height under the panel (a banner at the bottom).
  float raiseBy = 0;

  bool Modal() const override { return true; }
  bool CloseByBack() override;
  bool TakesPress(engine::Vector2 point) override;
  void LetterTyped() override;

 protected:
  void OnStart() override;

 private:
  Look look_;
};

}  // namespace letterfall
