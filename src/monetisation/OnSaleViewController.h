#pragma once
// The on-sale popup: the special offer (400 coins and no adverts) with its
// price on "OnSaleBuyButton" and a "CloseButton". It leaves the popup stack
// when the offer is bought. Owned by the popup layer; pushes itself on the
// popup stack when it opens. The popup stack, the checkout and the store's
// context outlive it.
#include <string>

#include "engine/Label.h"
#include "engine/RoundedRect.h"
#include "screens/IPopupView.h"
#include "screens/UIViewButton.h"

namespace letterfall {

class Checkout;
class StoreContext;
class UIViewController;

class OnSaleViewController : public engine::Node, public IPopupView {
 public:
  static constexpr int kOfferIndex = 6;

  OnSaleViewController(UIViewController& views, Checkout& checkout, StoreContext& store);

  UIViewButton* buyButton = nullptr;

  void Buy(int purchaseId);
  void CloseView() override;
  engine::Node* PopupNode() override { return this; }

 protected:
  void OnEnable() override;

 private:
  UIViewController& views_;
  Checkout& checkout_;
  StoreContext& store_;
  bool closing_ = false;
  engine::RoundedRect* shadow_ = nullptr;
  engine::Label* title_ = nullptr;
  engine::Label* offer_ = nullptr;
};

}  // namespace letterfall
