#pragma once
// ExchangeClueCardGuide: the first card-exchange guide of the clue mode
// (clue level 2, once per install): the screen dims, the card stack stands
// above the dimming and a finger taps it. On the first tap of the stack it
// asks for the second guide and goes. Owned by the guide canvas.
#include <functional>
#include <string>

#include "clue/ExchangeGuideView.h"
#include "engine/Signal.h"

namespace letterfall {

class ClueCardLayout;
class GameEventController;

class ExchangeClueCardGuide : public ExchangeGuideView {
 public:
  static constexpr const char* kName = "ExchangeClueCardGuide_1";
  static constexpr const char* kType = "ExchangeClueCardGuide";
  static constexpr double kNextDelay = 0.5;
  static constexpr double kRemoveDelay = 0.5;

  // `showNext` shows the second guide (the guide controller's step).
  // Points at the front card of `cards` and waits for a card tap on `hub`;
  // both outlive the guide.
  ExchangeClueCardGuide(std::string message, std::function<void()> showNext, ClueCardLayout& cards,
                        GameEventController& hub);

 protected:
  void OnStart() override;
  void OnGuideRemoved() override;

 private:
  void OnTapClueCard();

  std::function<void()> showNext_;
  ClueCardLayout& cards_;
  GameEventController& hub_;
  engine::ScopedConnections listening_;
  bool tapped_ = false;
};

}  // namespace letterfall
