#pragma once
// Keeps one element of a clue-mode layout clear of the banner: its height is
// its resting height plus the banner's while a banner is to be shown, and
// the slide animations given to it end there. In normal mode it does
// nothing. It lays the element out when it starts, when a banner is about
// to show, when adverts are bought away, and whenever `relayout` is raised
// (the screen laid itself out again). Lives beside the element it moves;
// the advert client and the event hub outlive it.
#include <functional>
#include <vector>

#include "engine/Node.h"
#include "engine/Signal.h"

namespace letterfall {

class ADClient;
class GUIEventHandler;

class ObjLayoutBannerAD : public engine::Node {
 public:
  static constexpr float originKeyOffset = 125;

  struct Sources {
    std::function<bool()> isClueMode;
    // Where a slide animation ends, for each animation of the element.
    std::vector<std::function<void(float y)>> slideEnds;
  };

  ObjLayoutBannerAD(engine::Node& target, float originY, ADClient& ads, GUIEventHandler& events,
                    Sources sources);

  engine::NodeRef<engine::Node> targetRect;
  float originY = 0;
  float maxHeight = 150;

  void Layout();
  // Lays the element out again after each raise of `relayout`.
  void Follow(engine::Sink<void()> relayout);

 protected:
  void OnStart() override;

 private:
  ADClient& ads_;
  GUIEventHandler& eventsHub_;
  Sources sources_;
  engine::ScopedConnections events_;
};

}  // namespace letterfall
