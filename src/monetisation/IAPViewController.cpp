/*
 * Builds the store popup once, hidden, and refreshes its texts, prices and height each time it is
 * enabled. A tap on a buy button goes to the checkout with OnPurchaseSuccess as its callback,
 * which marks the visit as bought and closes the popup. CloseView is the shared way out for the
 * close button and a purchase, and didBuyStaff decides whether it goes on to the free-coins offer.
 * The two flags last for one opening and are reset in OnEnable.
 */
#include "monetisation/IAPViewController.h"

#include "engine/Icons.h"
#include "engine/Palette.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "monetisation/ADClient.h"
#include "monetisation/Checkout.h"
#include "monetisation/GUIIAPHandler.h"
#include "monetisation/RewardVideoFreeCoinView.h"
#include "monetisation/StoreContext.h"
#include "presentation/PopupFrame.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/UIViewController.h"

namespace letterfall {

namespace {

constexpr float kRowHeight = 118;
constexpr float kRowGap = 12;

// The index must be 0 to 6. Index 5 reads "6240 Coins + No Ads" with the fallback texts; a product
// without coins is named as ad removal alone.
std::string ProductName(int index, const StoreContext& store) {
  const int coins = GUIIAPHandler::iapCoinsNumber[index];
  auto t = [&store](const char* key, const char* fallback) { return store.Text(key, fallback); };
  if (coins == 0) return t("RemoveAds", "Remove Ads");
  std::string name = std::to_string(coins) + " " + t("Coins", "Coins");
  if (GUIIAPHandler::iapRemoveAdFlag[index]) name += " + " + t("NoAds", "No Ads");
  return name;
}

}  // namespace

IAPViewController::IAPViewController(UIViewController& views, Checkout& checkout, ADClient& ads,
                                     ApplicationSceneManager& scenes,
                                     RewardVideoFreeCoinView& freeCoins, StoreContext& store)
    : Node("StorePopup"),
      views_(views),
      checkout_(checkout),
      ads_(ads),
      scenes_(scenes),
      freeCoins_(freeCoins),
      store_(store) {
  StretchToParent();
  PopupFrame frame = PopupFrame::Build(*this, {kWidth, kBaseHeight});
  shadow_ = frame.shadow;
  View = frame.panel;
  const engine::Color ink = engine::palette::kInk;
  title_ = View->CreateChild<engine::Label>("Title");
  title_->SetAnchors({0.5f, 1}, {0.5f, 1});
  title_->SetSize({700, 120});
  title_->anchoredPosition = {0, -90};
  title_->style.face = engine::FontFace::Display;
  title_->style.fontSize = 68;
  title_->style.color = ink;

  needMoreCoinMsg = View->CreateChild<engine::Label>("NeedMoreCoins");
  needMoreCoinMsg->SetAnchors({0.5f, 1}, {0.5f, 1});
  needMoreCoinMsg->SetSize({860, 80});
  needMoreCoinMsg->style.fontSize = 42;
  needMoreCoinMsg->style.color = engine::palette::kWarning;

  onSale = View->CreateChild<engine::RoundedRect>(
      "OnSaleBand",
      engine::Paint::Gradient(engine::GradientKind::Horizontal, engine::palette::kOfferLight,
                              engine::palette::kOfferDeep),
      30);
  onSale->SetAnchors({0.5f, 1}, {0.5f, 1});
  onSale->SetSize({860, 170});
  auto* saleText = onSale->CreateChild<engine::Label>("OnSaleText");
  saleText->StretchToParent();
  saleText->style.fontSize = 44;
  saleText->style.color = engine::Color::White();
  saleText->style.wrap = true;
  saleText->text = std::string(engine::icons::kGift) + "  Special offer: 400 coins and no adverts";

  rows_ = View->CreateChild<engine::Node>("Products");
  // Anchored to the bottom of the panel, so when the panel grows for the extra lines, the new room
  // opens above the products and the rows keep their place.
  rows_->SetAnchors({0.5f, 0}, {0.5f, 0});
  rows_->pivot = {0.5f, 0};
  // Seven rows and six gaps: 7 * 118 + 6 * 12 = 898.
  rows_->SetSize({860, 7 * kRowHeight + 6 * kRowGap});
  rows_->anchoredPosition = {0, 60};
  for (int i = 0; i < 7; ++i) {
    auto* row = rows_->CreateChild<engine::RoundedRect>(
        "Product_" + std::to_string(i),
        engine::Paint::Solid(i == 0 ? engine::palette::kStoreRowFirst : engine::palette::kStoreRow),
        28);
    row->SetAnchors({0.5f, 1}, {0.5f, 1});
    row->pivot = {0.5f, 1};
    row->SetSize({860, kRowHeight});
    // Each row sits 130 below the one before, so row 2 has y = -260 from the top of the list.
    row->anchoredPosition = {0, -i * (kRowHeight + kRowGap)};
    engine::TextStyle iconStyle;
    iconStyle.face = engine::FontFace::Icons;
    iconStyle.fontSize = 54;
    iconStyle.color = i == 0 ? engine::palette::kShieldIcon : engine::palette::kGold;
    auto* icon = row->CreateChild<engine::Label>(
        "Icon", i == 0 ? engine::icons::kShield : engine::icons::kCoin, iconStyle);
    icon->SetAnchors({0, 0.5f}, {0, 0.5f});
    icon->SetSize({90, 90});
    icon->anchoredPosition = {70, 0};
    names_[i] = row->CreateChild<engine::Label>("Name");
    names_[i]->SetAnchors({0, 0.5f}, {0, 0.5f});
    names_[i]->pivot = {0, 0.5f};
    names_[i]->SetSize({440, 90});
    names_[i]->anchoredPosition = {130, 0};
    names_[i]->style.fontSize = 42;
    names_[i]->style.align = engine::TextAlign::MiddleLeft;
    names_[i]->style.color = ink;
    buyButtons[i] = row->CreateChild<UIViewButton>(
        "BuyButton_" + std::to_string(i), engine::Vector2{250, 92}, engine::palette::kBuy, "");
    buyButtons[i]->cornerRadius = 46;
    buyButtons[i]->SetAnchors({1, 0.5f}, {1, 0.5f});
    buyButtons[i]->anchoredPosition = {-145, 0};
    buyButtons[i]->iconLabel()->style.fontSize = 40;
    buyButtons[i]->onTap.Connect([this, i] { Buy(i); }).Release();
  }

  auto* close = View->CreateChild<UIViewButton>("CloseButton", engine::Vector2{110, 110},
                                                engine::palette::kClose, engine::icons::kClose);
  close->SetAnchors({1, 1}, {1, 1});
  close->anchoredPosition = {-30, -30};
  close->onTap.Connect([this] { CloseView(); }).Release();
  // Starts hidden, so the texts and prices are left to the Layout call in OnEnable.
  SetActive(false);
}

// With both extras showing, the height is 1162.5 + 98 + 198 = 1458.5. It must test the same two
// flags as Layout, or the lines would not fit the room made for them.
float IAPViewController::PanelHeight() const {
  float extra = showNormalView ? 0 : kNeedMoreCoinsHeight;
  if (views_.displayedOnsaleThisLaunch) extra += kOnSaleHeight;
  return kBaseHeight + extra;
}

void IAPViewController::Layout() {
  const bool sale = views_.displayedOnsaleThisLaunch;
  needMoreCoinMsg->SetActive(!showNormalView);
  onSale->SetActive(sale);
  View->SetSize({kWidth, PanelHeight()});
  // y runs down from the panel's top edge below the title. With both extras, the coins line sits
  // at -210, y drops to -278 and the band is placed at -278 - 99 = -377; without the coins line,
  // the band moves up to -279.
  float y = -180;
  if (!showNormalView) {
    needMoreCoinMsg->anchoredPosition = {0, y - 30};
    y -= kNeedMoreCoinsHeight;
  }
  if (sale) onSale->anchoredPosition = {0, y - kOnSaleHeight * 0.5f};
  title_->text = store_.Text("Shop", "SHOP");
  needMoreCoinMsg->text = store_.Text("NeedMoreCoins", "Not enough coins! Get more here:");
  for (int i = 0; i < 7; ++i) {
    names_[i]->text = ProductName(i, store_);
    buyButtons[i]->iconLabel()->text = store_.Price(i);
  }
}

void IAPViewController::OnEnable() {
  // The same popup is reused, so the last visit's flags must go: a leftover didClickClose would
  // block both buying and closing.
  didBuyStaff = false;
  didClickClose = false;
  opacity = 1;
  Layout();
  // The fade starts from zero, whatever opacity the last closing left behind.
  shadow_->opacity = 0;
  if (engine::World* world = GetWorld()) world->Tweens().Fade(shadow_, 0.8f, 0.3);
  views_.PushViewToPresentingStack(this);
}

void IAPViewController::OnDisable() {
  // Stops tweens still running on the popup and its shadow, so that an old fade cannot carry on
  // into the next opening. Without a world there are no tweens to stop.
  if (engine::World* world = GetWorld()) {
    world->Tweens().KillTweensOf(shadow_);
    world->Tweens().KillTweensOf(this);
  }
}

void IAPViewController::Buy(int purchaseId) {
  // The popup stays visible while it fades out, so taps that land after closing began are ignored.
  if (didClickClose) return;
  store_.PlaySound("click");
  checkout_.Buy(purchaseId, [this] { OnPurchaseSuccess(); });
}

void IAPViewController::OnPurchaseSuccess() {
  // Set before closing, because CloseView reads it to skip the free-coins offer. A purchase can
  // also complete when the popup is already off, and then there is nothing to close.
  didBuyStaff = true;
  if (ActiveSelf()) CloseView();
}

void IAPViewController::CloseView() {
  // Lets one closing through per opening, so a second tap during the fade cannot pop the stack or
  // schedule the offer again.
  if (didClickClose) return;
  didClickClose = true;
  views_.PopPresentingViewMatchNode(this);
  PopupFrame::FadeOut(*this, *shadow_, static_cast<float>(kCloseDelay));
  if (didBuyStaff) return;
  // The delayed callback captures these pointers instead of this, so it does not depend on the
  // popup when it runs.
  ADClient* ads = &ads_;
  ApplicationSceneManager* scenes = &scenes_;
  RewardVideoFreeCoinView* panel = &freeCoins_;
  // Evaluated when called, not here: after the delay it judges the video and the screen as they
  // are then.
  auto offered = [ads, scenes] {
    return OffersFreeCoins(ads->RewardVideoReady(), scenes->PresentingSceneType());
  };
  auto open = [panel] {
    if (!panel->ActiveSelf()) panel->SetActive(true);
  };
  // When the store has gone (it switches itself off): a video instead of a purchase.
  engine::Node* stays = Parent();
  if (stays && stays->ActiveInHierarchy()) {
    stays->Invoke("OfferFreeCoins", kCloseDelay, [offered, open] {
      if (offered()) open();
    });
    return;
  }
  // Without an active parent to hold the timer, the offer is decided at once.
  if (offered()) open();
}

}  // namespace letterfall
