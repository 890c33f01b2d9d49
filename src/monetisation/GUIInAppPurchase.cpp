/*
 * Carries a purchase from the request to the payout and on to the receipt check. BuyProductID
 * notes the product in progress and calls the billing client, whose callbacks, set up in
 * InitializePurchasing, lead back to ProcessPurchase or OnPurchaseFailed. ProcessPurchase grants,
 * runs the waiting success actions, finishes the token with the client and queues a check.
 * OnUpdate polls the queued checks and repeats failed ones.
 */
#include "monetisation/GUIInAppPurchase.h"

#include "content/JsonFields.h"
#include "engine/Log.h"
#include "monetisation/GUIIAPHandler.h"
#include "platform/Base64.h"
#include "progress/GameData.h"
#include "services/FlurryManager.h"

namespace letterfall {

namespace {

// The index must be 0 to 6, as nothing is checked here. Index 1 gives "240 Coins", index 4 gives
// "2940 Coins + No Ads", and index 0, with no coins, "Remove Ads".
std::string Title(int index) {
  const int coins = GUIIAPHandler::iapCoinsNumber[index];
  if (coins == 0) return "Remove Ads";
  std::string title = std::to_string(coins) + " Coins";
  return GUIIAPHandler::iapRemoveAdFlag[index] ? title + " + No Ads" : title;
}

}  // namespace

GUIInAppPurchase::GUIInAppPurchase(Sources sources, PurchaseChecks& checks)
    : SingleInstance("Singleton"), sources_(std::move(sources)), checker_(checks) {
  for (size_t i = 0; i < iapids.size(); ++i) iapids[i] = kProductIds[i];
  persistent = true;
}

void GUIInAppPurchase::OnStart() {
  if (!IsInitialized()) InitializePurchasing();
}

int GUIInAppPurchase::ProductIndex(const std::string& productId) const {
  for (size_t i = 0; i < iapids.size(); ++i)
    if (iapids[i] == productId) return static_cast<int>(i);
  return -1;
}

void GUIInAppPurchase::InitializePurchasing() {
  // A second call after the client is ready does nothing, so the products and callbacks are not
  // registered again.
  if (IsInitialized() || !sources_.billing) return;
  std::vector<BillingProduct> products;
  for (size_t i = 0; i < iapids.size(); ++i) {
    // Ad removal is kept for good and restored; the packs are used up.
    products.push_back({iapids[i], i != 0, Title(static_cast<int>(i))});
  }
  BillingListener listener;
  listener.onInitialized = [] { engine::LogInfo("billing: the store is ready"); };
  listener.onInitializeFailed = [](const std::string& reason) {
    engine::LogInfo("OnInitializeFailed InitializationFailureReason:" + reason);
  };
  listener.onPurchase = [this](const BillingPurchase& purchase) { ProcessPurchase(purchase); };
  listener.onPurchaseFailed = [this](const std::string& product, const std::string& reason) {
    OnPurchaseFailed(product, reason);
  };
  listener.onRestoreFinished = [this](bool done, int restored) {
    engine::LogInfo(std::string("RestorePurchases continuing: ") + (done ? "True" : "False") +
                    " (" + std::to_string(restored) +
                    " restored). If no further messages, no purchases available to restore.");
    restoreFinished_.Raise(done, restored);
  };
  sources_.billing->Initialize(std::move(products), std::move(listener));
}

bool GUIInAppPurchase::IsInitialized() const {
  return sources_.billing && sources_.billing->IsInitialized();
}

void GUIInAppPurchase::AddSuccessAction(std::function<void()> action) {
  if (action) successActions_.push_back(std::move(action));
}

void GUIInAppPurchase::DoPurchaseProcessSuccessEvent() {
  std::vector<std::function<void()>> actions;
  // The list is emptied before anything runs, so each action runs once, and an action that queues
  // another leaves it for the next purchase instead of changing the vector being looped over.
  actions.swap(successActions_);
  for (auto& action : actions) action();
}

void GUIInAppPurchase::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    engine::LogInfo("BuyProductID FAIL. Not initialized.");
    // Nothing was bought, so the waiting actions go; otherwise the next successful purchase would
    // run them too.
    ClearSuccessEvent();
    PurchaseProcessFailedNotInitializedEvent.Raise();
    return;
  }
  if (!sources_.billing->IsAvailable(productId)) {
    engine::LogInfo(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
        "purchase");
    ClearSuccessEvent();
    return;
  }
  engine::LogInfo("Purchasing product asychronously: '" + productId + "'");
  // Set before the client is called, so that a callback arriving during the call already finds its
  // product in progress.
  PurchasedProduct = productId;
  sources_.billing->Purchase(productId);
}

void GUIInAppPurchase::ProcessPurchase(const BillingPurchase& purchase) {
  const int index = ProductIndex(purchase.productId);
  // Only a fresh purchase of the product last asked for counts as in progress. A restore, or a
  // purchase left from an earlier run, pays out without touching the waiting actions.
  const bool inProgress = !purchase.restored && purchase.productId == PurchasedProduct;
  if (index < 0) {
    engine::LogError("IAP Completed for a product the game does not sell: " + purchase.productId);
    if (sources_.billing) sources_.billing->Finish(purchase.token);
    return;
  }
  // One payout per purchase, whenever and however often the store reports it.
  const std::string granted = kGrantedKeyPrefix + purchase.token;
  const bool paidBefore = sources_.store->HasKey(granted);
  if (!paidBefore) {
    // The listeners' changes and the paid mark share one batch, which closes with this block,
    // before any success action or celebration runs. Writing the mark outside it could leave a
    // payout without its mark, and the next report of the same token would pay again.
    engine::KeyValueStore::Batch step(*sources_.store);
    grant_.Raise(index, purchase.restored);
    sources_.store->SetInt(granted, 1);
  }
  if (!inProgress && !purchase.restored)
    engine::LogInfo("IAP Completed without a purchase in progress: " + purchase.productId +
                    (paidBefore ? " (paid before)" : " (paid now)"));
  if (inProgress) {
    // Cleared before the actions run, so an action that starts another purchase keeps its own
    // product name here.
    PurchasedProduct.clear();
    DoPurchaseProcessSuccessEvent();
  }
  if (!paidBefore && !purchase.restored) grantCommitted_.Raise(index);
  // Finished only after the payout is stored: if the game stops earlier, the mark under the token
  // decides whether a repeated report still pays. Tokens paid before are finished here as well.
  if (sources_.billing) sources_.billing->Finish(purchase.token);
  if (!paidBefore && !purchase.restored) Verify(purchase);
}

void GUIInAppPurchase::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
  // The waiting actions are dropped whichever product failed, while the product in progress is
  // cleared only when it is the one named.
  ClearSuccessEvent();
  if (productId == PurchasedProduct) PurchasedProduct.clear();
  engine::LogInfo("OnPurchaseFailed: FAIL. Product: '" + productId +
                  "', PurchaseFailureReason: " + reason);
}

void GUIInAppPurchase::RestorePurchases() {
  if (!IsInitialized()) {
    engine::LogInfo("RestorePurchases FAIL. Not initialized.");
    restoreFinished_.Raise(false, 0);
    return;
  }
  engine::LogInfo("RestorePurchases started ...");
  sources_.billing->Restore();
}

// ---- The receipt check ----

std::string GUIInAppPurchase::CheckUrl(const std::string& server, const std::string& receipt) {
  try {
    simdjson::dom::parser outer, inner;
    json::object root = json::AsObject(json::Parse(outer, receipt, "receipt"), {}, "receipt");
    std::string payloadText;
    // Payload is a string that itself holds JSON, so it takes a second parse, with a parser of its
    // own, to reach the json and signature fields.
    json::Read(root, "Payload", payloadText, {}, "receipt");
    json::object payload =
        json::AsObject(json::Parse(inner, payloadText, "receipt payload"), {}, "receipt payload");
    std::string data, signature;
    json::Read(payload, "json", data, {}, "receipt payload");
    json::Read(payload, "signature", signature, {}, "receipt payload");
    // Base64 uses '+', '/' and '=': escaped, so the query keeps them.
    std::string url = server + kCheckPath;
    url.replace(url.find("{0}"), 3, platform::UrlEscape(platform::Base64(data)));
    url.replace(url.find("{1}"), 3, platform::UrlEscape(platform::Base64(signature)));
    return url;
  } catch (const JsonFormatError& error) {
    engine::LogError(std::string("the purchase receipt cannot be read: ") + error.what());
    return {};
  }
}

void GUIInAppPurchase::Verify(const BillingPurchase& purchase) {
  if (sources_.gameServer.empty()) return;
  std::string url = CheckUrl(sources_.gameServer, purchase.receipt);
  if (url.empty()) return;
  // The count starts at 1 because the first request is sent right here.
  checks_.push_back({purchase.productId, url, 1, checker_.StartRequest(url)});
}

void GUIInAppPurchase::OnUpdate(float) {
  for (size_t i = 0; i < checks_.size();) {
    Check& check = checks_[i];
    // A null request is not waited for; it falls through and counts as a failed attempt.
    if (check.request && !check.request->IsDone()) {
      ++i;
      continue;
    }
    const bool answered = check.request && check.request->Succeeded();
    // Attempts 1 to 5 each allow another request, so a check sends at most six before its answer
    // becomes "no". An answer that did arrive is not retried, whatever it says.
    if (!answered && check.attempts <= maxReConnectTimes) {
      ++check.attempts;
      check.request = checker_.StartRequest(check.url);
      ++i;
      continue;
    }
    resultString = answered ? check.request->Body() : "no";
    // Copied before the erase destroys the check it belongs to. The index stays put afterwards,
    // because the next check has moved into this slot.
    const std::string product = check.productId;
    checks_.erase(checks_.begin() + static_cast<std::ptrdiff_t>(i));
    if (resultString == "yes") Verified(product);
  }
}

void GUIInAppPurchase::Verified(const std::string& productId) {
  FlurryManager& analytics = *sources_.analytics;
  analytics.LogPurchaseItem(productId);
  analytics.LogFirstPurchaseDay(checker_.InstalledDays());
  analytics.LogFirstPurchaseLevel(sources_.data->UnlockLevel());
}

}  // namespace letterfall
