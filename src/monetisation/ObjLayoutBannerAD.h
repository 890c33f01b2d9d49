#pragma once
// Keeps one element of a clue-mode layout clear of the banner: its height is
// its resting height plus the banner's while a banner is to be shown, and
// the slide animations given to it end there. In normal mode it does
// nothing. Lives on the element it moves.
#include <functional>
#include <vector>

#include "engine/Node.h"
#include "engine/Signal.h"

namespace letterfall {

class ObjLayoutBannerAD : public engine::Node {
 public:
  static constexpr float originKeyOffset = 125;

  struct Sources {
    std::function<bool()> isClueMode;
    // Where a slide animation ends, for each animation of the element.
    std::vector<std::function<void(float y)>> slideEnds;
  };

  ObjLayoutBannerAD(engine::Node* target, float originY, Sources sources);

  engine::NodeRef<engine::Node> targetRect;
  float originY = 0;
  float maxHeight = 150;

  void Layout();

 protected:
  void OnStart() override;

 private:
  Sources sources_;
  engine::ScopedConnections events_;
};

}  // namespace letterfall
