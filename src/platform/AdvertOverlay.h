#pragma once
// The full-screen advert of the desktop ad network: a dark backdrop that
// swallows touches, a panel clearly labelled as a test advert of its kind,
// a countdown with a progress bar and a "CloseButton". An interstitial or
// app-open advert can be closed once its countdown ends; a rewarded video
// can be closed at any time (before its end that gives up the reward).
// Created by the network for one showing and destroyed when closed.
#include <functional>
#include <string>

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/RoundedRect.h"

namespace letterfall {

class AdvertOverlay : public engine::Node {
 public:
  enum class Kind { Interstitial, RewardVideo, OpenAd };

  struct Events {
    std::function<void()> onCountdownEnd;
    std::function<void(bool beforeEnd)> onClose;  // the player closed it
  };

  AdvertOverlay(Kind kind, double seconds, Events events);

  Kind kind() const { return kind_; }
  double Remaining() const { return remaining_; }
  bool Closable() const;
  void Close();  // the close control, also for the network's own ending
  // The video stopped by itself (as when its stream breaks off).
  void StopEarly(const std::string& reason);

 protected:
  void OnUpdate(float dt) override;

 private:
  void ShowRemaining();

  Kind kind_;
  double total_;
  double remaining_;
  Events events_;
  bool ended_ = false;
  bool closed_ = false;
  int shownSecond_ = -1;
  engine::Label* countdown_ = nullptr;
  engine::RoundedRect* bar_ = nullptr;
  engine::RoundedRect* close_ = nullptr;
};

}  // namespace letterfall
