#pragma once
// ExchangeGuideView: what the two card-exchange guides share: the dimming
// (which takes the taps the guide does not want), the message under the
// board and the tapping finger. Owned by the guide canvas.
#include <string>

#include "clue/ExchangeFinger.h"
#include "engagement/GuideMessage.h"
#include "engagement/GuideViewScript.h"

namespace letterfall {

class ExchangeGuideView : public GuideViewScript {
 public:
  // The message stands under the board, above the tray (from the centre).
  static constexpr float kMessageY = -200;

  ExchangeFinger* fingerImage = nullptr;
  GuideMessage* msgRect = nullptr;

 protected:
  ExchangeGuideView(std::string name, std::string type, std::string message);
  // Shows the message; call when the guide starts.
  void ShowMessage();

 private:
  std::string message_;
};

}  // namespace letterfall
