#pragma once
// The free-coins panel: "Get 25 coins free for watching a video!" with a
// "VideoButton". A completed video (asked for here) sends the coins flying
// and closes the panel 0.75 s later; an interrupted one closes it at once.
// The watch button asks only when a video is ready, so the panel can always
// be closed. A popup frame of the popup layer (it pushes itself when active);
// the advert policy and the event hub outlive it.
#include <functional>
#include <string>

#include "engine/Label.h"
#include "engine/Signal.h"
#include "screens/GUIShadowViewController.h"
#include "screens/UIViewButton.h"

namespace letterfall {

class ADClient;
class GUIEventHandler;

class RewardVideoFreeCoinView : public GUIShadowViewController {
 public:
  static constexpr double kCloseAfterCoins = 0.75;

  struct Sources {
    std::function<std::string(const std::string& key, const std::string& fallback)> text;
    std::function<float()> videoRewardCoins;
    engine::Node* coinTarget = nullptr;
    std::function<float(float, float)> randomRange;
    std::function<void(const std::string&)> playSound;
  };

  RewardVideoFreeCoinView(ADClient& ads, GUIEventHandler& events, Sources sources);

  engine::Label* msg = nullptr;
  engine::Node* coinRect = nullptr;
  engine::Node* coinGeneratePlace = nullptr;
  UIViewButton* watchButton = nullptr;
  bool didClose = false;
  bool didShowVideo = false;

  void ShowVideo();
  void CloseView() override { close(); }
  void close();
  void setupMsg();
  void PlayCoinAnimation();
  void CloseAnyway();
  // The coin icon's x beside an amount of `coins` (nullopt: left where it is).
  static bool IconX(int coins, float* x);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ADClient& ads_;
  GUIEventHandler& hub_;
  Sources sources_;
  engine::ScopedConnections videoEvents_;
};

}  // namespace letterfall
