#pragma once
// Keeps one element of a clue-mode layout clear of the banner: its height is
// its resting height plus the banner's while a banner is to be shown, and
// it announces that place, where the element's slide animations end. In
// normal mode (the modes' clue switch off) it does nothing. It lays the element out when it starts,
// when a banner is about to show, when adverts are bought away, and whenever `relayout` is raised
// (the screen laid itself out again). Lives beside the element it moves;
// the advert client, the event hub and the modes outlive it.

#include "engine/Node.h"
#include "engine/Signal.h"

namespace letterfall {

class ADClient;
class GUIEventHandler;
class PlayModes;

class ObjLayoutBannerAD : public engine::Node {
 public:
  static constexpr float originKeyOffset = 125;

  ObjLayoutBannerAD(engine::Node& target, float originY, ADClient& ads, GUIEventHandler& events,
                    const PlayModes& modes);

  // Each clue-mode layout: the element's new y, where its slides end.
  engine::Sink<void(float)> SlideEnd() { return slideEnd_.AsSink(); }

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
  const PlayModes& modes_;
  engine::Signal<void(float)> slideEnd_;
  engine::ScopedConnections events_;
};

}  // namespace letterfall
