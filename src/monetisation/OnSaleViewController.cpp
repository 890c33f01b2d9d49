/*
 * Builds the special-offer popup in code and carries it from opening to purchase or close. The
 * constructor lays out the panel once and leaves it inactive; OnEnable then refills the texts and
 * the price, fades the shadow in and pushes the popup on the presenting stack. A completed
 * checkout and the close button both pop it from that stack and deactivate it, and they share
 * closing_, so that later calls return early.
 */
#include "monetisation/OnSaleViewController.h"

#include "engine/Icons.h"
#include "engine/Palette.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "monetisation/Checkout.h"
#include "monetisation/GUIIAPHandler.h"
#include "monetisation/StoreContext.h"
#include "presentation/PopupFrame.h"
#include "screens/UIViewController.h"

namespace letterfall {

OnSaleViewController::OnSaleViewController(UIViewController& views, Checkout& checkout,
                                           StoreContext& store)
    : Node("OnSalePopup"), views_(views), checkout_(checkout), store_(store) {
  StretchToParent();
  PopupFrame frame = PopupFrame::Build(*this, {880, 900});
  shadow_ = frame.shadow;
  engine::RoundedRect* panel = frame.panel;
  auto* ribbon = panel->CreateChild<engine::RoundedRect>(
      "Ribbon",
      engine::Paint::Gradient(engine::GradientKind::Horizontal, engine::palette::kOfferLight,
                              engine::palette::kOfferDeep),
      40);
  ribbon->SetAnchors({0.5f, 1}, {0.5f, 1});
  ribbon->SetSize({780, 150});
  ribbon->anchoredPosition = {0, -120};
  title_ = ribbon->CreateChild<engine::Label>("Title");
  title_->StretchToParent();
  title_->style.face = engine::FontFace::Display;
  title_->style.fontSize = 70;
  title_->style.color = engine::Color::White();
  engine::TextStyle iconStyle;
  iconStyle.face = engine::FontFace::Icons;
  iconStyle.fontSize = 170;
  iconStyle.color = engine::palette::kGold;
  auto* icon = panel->CreateChild<engine::Label>("Icon", engine::icons::kGift, iconStyle);
  icon->SetSize({300, 220});
  icon->anchoredPosition = {0, 90};
  offer_ = panel->CreateChild<engine::Label>("Offer");
  offer_->SetSize({760, 150});
  offer_->anchoredPosition = {0, -90};
  offer_->style.fontSize = 48;
  offer_->style.wrap = true;
  offer_->style.color = engine::palette::kInk;
  buyButton = panel->CreateChild<UIViewButton>("OnSaleBuyButton", engine::Vector2{420, 130},
                                               engine::palette::kBuy, "");
  buyButton->cornerRadius = 65;
  buyButton->anchoredPosition = {0, -300};
  buyButton->iconLabel()->style.fontSize = 52;
  // kOfferIndex selects the coin amount, the price and the purchase alike, so a change to it keeps
  // what is shown and what is bought the same product.
  buyButton->onTap.Connect([this] { Buy(kOfferIndex); }).Release();
  auto* close = panel->CreateChild<UIViewButton>("CloseButton", engine::Vector2{110, 110},
                                                 engine::palette::kClose, engine::icons::kClose);
  close->SetAnchors({1, 1}, {1, 1});
  close->anchoredPosition = {-20, -20};
  close->onTap.Connect([this] { CloseView(); }).Release();
  SetActive(false);
}

// Runs at each activation, so one instance can be opened again: unless closing_ is cleared here,
// Buy and CloseView would keep returning early after the first close.
void OnSaleViewController::OnEnable() {
  closing_ = false;
  opacity = 1;
  title_->text = store_.Text("SpecialOffer", "SPECIAL OFFER");
  // With 400 coins and the fallback texts this reads "400 Coins + No Ads".
  offer_->text = std::to_string(GUIIAPHandler::iapCoinsNumber[kOfferIndex]) + " " +
                 store_.Text("Coins", "Coins") + " + " + store_.Text("NoAds", "No Ads");
  // The price is "" while the store has none, which leaves the button without a caption.
  buyButton->iconLabel()->text = store_.Price(kOfferIndex);
  shadow_->opacity = 0;
  if (engine::World* world = GetWorld()) world->Tweens().Fade(shadow_, 0.8f, 0.3);
  views_.PushViewToPresentingStack(this);
}

void OnSaleViewController::Buy(int purchaseId) {
  if (closing_) return;
  checkout_.Buy(purchaseId, [this] {
    views_.PopPresentingViewMatchNode(this);
    closing_ = true;
    SetActive(false);
  });
}

// The flag goes up before the pop, so a pop that came back into CloseView would end at the first
// line.
void OnSaleViewController::CloseView() {
  if (closing_) return;
  closing_ = true;
  views_.PopPresentingViewMatchNode(this);
  SetActive(false);
}

}  // namespace letterfall
