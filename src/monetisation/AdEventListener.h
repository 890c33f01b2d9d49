#pragma once
// The bridge's listener for one kind of advert (interstitial, rewarded
// video, banner): the library's calls become typed events of the same name.
// Proxy() gives the library a listener whose every call, from whatever
// thread, is posted to the frame loop's inbox; the event is raised there.
// Owned by the bridge.
#include <string>

#include "engine/Signal.h"
#include "platform/AdNetwork.h"
#include "platform/MainThreadInbox.h"

namespace letterfall {

struct AdLoadedEventArgs {
  std::string Source;
  std::string Id;
};

class AdEventListener {
 public:
  // `kind` names the advert in the log: "inter", "reward", "banner".
  explicit AdEventListener(std::string kind) : kind_(std::move(kind)) {}
  virtual ~AdEventListener() = default;

  engine::Signal<void()> OnSuccess;
  engine::Signal<void()> OnFailure;
  engine::Signal<void(const AdLoadedEventArgs&)> OnShow;
  engine::Signal<void()> OnClick;
  engine::Signal<void()> OnDismiss;
  engine::Signal<void()> OnFinishWithReward;

  // The listener handed to the library. The inbox must outlive the library.
  AdListener Proxy(MainThreadInbox& inbox);

 private:
  std::string kind_;
};

class InterstitialAdListener : public AdEventListener {
 public:
  InterstitialAdListener() : AdEventListener("inter") {}
};

class RewardVideoAdListener : public AdEventListener {
 public:
  RewardVideoAdListener() : AdEventListener("reward") {}
};

class BannerAdListener : public AdEventListener {
 public:
  BannerAdListener() : AdEventListener("banner") {}
};

}  // namespace letterfall
