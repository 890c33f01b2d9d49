#pragma once
// The on-sale popup: the special offer (400 coins and no adverts) with its
// price on "OnSaleBuyButton" and a "CloseButton". It leaves the popup stack
// when the offer is bought. Owned by the popup layer; pushes itself on the
// popup stack when it opens. The popup stack and the checkout outlive it.
#include <functional>
#include <string>

#include "engine/Label.h"
#include "engine/RoundedRect.h"
#include "screens/IPopupView.h"
#include "screens/UIViewButton.h"

namespace letterfall {

class Checkout;
class UIViewController;

class OnSaleViewController : public engine::Node, public IPopupView {
 public:
  static constexpr int kOfferIndex = 6;

  struct Sources {
    std::function<std::string(const std::string& key, const std::string& fallback)> text;
    std::function<std::string(int index)> price;
  };

  OnSaleViewController(UIViewController& views, Checkout& checkout, Sources sources);

  UIViewButton* buyButton = nullptr;

  void Buy(int purchaseId);
  void CloseView() override;
  engine::Node* PopupNode() override { return this; }

 protected:
  void OnEnable() override;

 private:
  std::string Text(const std::string& key, const std::string& fallback) const {
    return sources_.text ? sources_.text(key, fallback) : fallback;
  }

  UIViewController& views_;
  Checkout& checkout_;
  Sources sources_;
  bool closing_ = false;
  engine::RoundedRect* shadow_ = nullptr;
  engine::Label* title_ = nullptr;
  engine::Label* offer_ = nullptr;
};

}  // namespace letterfall
