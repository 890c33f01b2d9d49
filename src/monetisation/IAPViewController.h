#pragma once
// The store popup: the seven products, each with its "BuyButton_<index>"
// showing the store's price; a need-more-coins line when it opened because
// coins ran short, and the special-offer band once the on-sale popup has
// been seen this launch. A purchase closes it; closing it without one, off
// the completion screen and with a video ready, offers the free-coins
// panel. Owned by the popup layer; pushes itself on the popup stack. The
// popup stack, the checkout, the advert policy, the screens, the
// free-coins panel and the store's context outlive it.
#include <array>
#include <string>

#include "engine/Label.h"
#include "engine/RoundedRect.h"
#include "screens/IPopupView.h"
#include "screens/SceneType.h"
#include "screens/UIViewButton.h"

namespace letterfall {

class ADClient;
class ApplicationSceneManager;
class Checkout;
class RewardVideoFreeCoinView;
class StoreContext;
class UIViewController;

class IAPViewController : public engine::Node, public IPopupView {
 public:
  static constexpr float kWidth = 950.7f;
  static constexpr float kBaseHeight = 1162.5f;
  static constexpr float kNeedMoreCoinsHeight = 98;
  static constexpr float kOnSaleHeight = 198;
  static constexpr double kCloseDelay = 0.5;

  // The on-sale band follows the views' record of the offer seen this launch.
  IAPViewController(UIViewController& views, Checkout& checkout, ADClient& ads,
                    ApplicationSceneManager& scenes, RewardVideoFreeCoinView& freeCoins,
                    StoreContext& store);

  // Closing the store without a purchase offers the free-coins panel when a
  // video is ready, except over the completion screen (it has its own).
  static bool OffersFreeCoins(bool videoReady, SceneType shown) {
    return videoReady && shown != SceneType::GameComplete;
  }

  static inline bool showNormalView = true;
  bool didBuyStaff = false;
  bool didClickClose = false;
  engine::Label* needMoreCoinMsg = nullptr;
  engine::Node* onSale = nullptr;
  engine::RoundedRect* View = nullptr;
  std::array<UIViewButton*, 7> buyButtons{};

  void Buy(int purchaseId);
  void OnPurchaseSuccess();
  void CloseView() override;
  engine::Node* PopupNode() override { return this; }
  // The panel's height for the current flags.
  float PanelHeight() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Layout();

  UIViewController& views_;
  Checkout& checkout_;
  ADClient& ads_;
  ApplicationSceneManager& scenes_;
  RewardVideoFreeCoinView& freeCoins_;
  StoreContext& store_;
  engine::RoundedRect* shadow_ = nullptr;
  engine::Label* title_ = nullptr;
  engine::Node* rows_ = nullptr;
  std::array<engine::Label*, 7> names_{};
};

}  // namespace letterfall
