#pragma once
// The free-coins panel: "Get 25 coins free for watching a video!" with a
// "VideoButton". A completed video (asked for here) sends the coins flying
// and closes the panel 0.75 s later; an interrupted one closes it at once.
// The watch button asks only when a video is ready, so the panel can always
// be closed. A popup frame of the popup layer (it pushes itself when active);
// the advert policy, the event hub and the store's context outlive it.
#include <string>

#include "engine/Label.h"
#include "engine/Signal.h"
#include "screens/GUIShadowViewController.h"
#include "screens/UIViewButton.h"

namespace letterfall {

class ADClient;
class GUIEventHandler;
class StoreContext;

class RewardVideoFreeCoinView : public GUIShadowViewController {
 public:
  static constexpr double kCloseAfterCoins = 0.75;

  // The coins fly to `coinTarget` (the counter).
  RewardVideoFreeCoinView(ADClient& ads, GUIEventHandler& events, StoreContext& store,
                          engine::Node* coinTarget);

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
  StoreContext& store_;
  engine::Node* coinTarget_;
  engine::ScopedConnections videoEvents_;
};

}  // namespace letterfall
