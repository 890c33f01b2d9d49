#pragma once
// The game's side of the billing client: it registers the seven products,
// starts purchases, pays each completed purchase out once by its own product
// (whenever it arrives: now, after a restart, or from a restore) and sends
// the receipt to the game server's check. The check's answer only decides
// the purchase's analytics report. What pays a purchase out listens to
// onGrant / onGrantCommitted. The check's requests and the install's age
// come from the PurchaseChecks it is handed. One instance, registered as
// Instance (for the script driver).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Signal.h"
#include "engine/SingleInstance.h"
#include "platform/BillingClient.h"
#include "services/HttpRequest.h"

namespace letterfall {

class FlurryManager;
class GameData;

// The receipt check's requests and the install's age for the first
// purchase's report, implemented by the composition root; outlives the store.
class PurchaseChecks {
 public:
  virtual ~PurchaseChecks() = default;
  virtual std::unique_ptr<HttpRequest> StartRequest(const std::string& url) = 0;
  virtual int InstalledDays() const = 0;
};

class GUIInAppPurchase : public engine::SingleInstance<GUIInAppPurchase> {
 public:
  static constexpr int maxReConnectTimes = 5;
  static constexpr std::array<std::string_view, 7> kProductIds = {
      "org.quillmaze.puzzle.adremove", "org.quillmaze.puzzle.tie1",  "org.quillmaze.puzzle.tie3",
      "org.quillmaze.puzzle.tie5",     "org.quillmaze.puzzle.tie10", "org.quillmaze.puzzle.tie20",
      "org.quillmaze.puzzle.sp3"};
  static constexpr const char* kGrantedKeyPrefix = "iap_granted_";
  static constexpr const char* kCheckPath =
      "//VozaRazari/ws.php?inapp_purchase_data={0}&inapp_data_signature={1}";

  struct Sources {
    BillingClient* billing = nullptr;        // required
    engine::KeyValueStore* store = nullptr;  // required
    std::string gameServer;                  // base URL; empty: no check
    GameData* data = nullptr;                // required: the level of the first purchase
    FlurryManager* analytics = nullptr;      // required
  };

  GUIInAppPurchase(Sources sources, PurchaseChecks& checks);

  std::array<std::string, 7> iapids;
  std::string PurchasedProduct;  // the purchase in progress ("" when none)
  std::string resultString;      // the last check's answer ("no" when it never came)
  // Raised when a purchase is asked for before the billing client is ready.
  engine::Signal<void()> PurchaseProcessFailedNotInitializedEvent;
  // A purchase not paid before is paid out: its product index and whether it
  // came from a restore; raised inside the transaction that marks it paid.
  engine::Sink<void(int, bool)> onGrant() { return grant_.AsSink(); }
  // After that transaction, for a purchase (not a restore): its product index.
  engine::Sink<void(int)> onGrantCommitted() { return grantCommitted_.AsSink(); }
  // A restore asked for by the player has ended: whether the store could
  // answer, and how many purchases it brought back (each also through onGrant
  // when not yet paid on this device).
  engine::Sink<void(bool done, int restored)> onRestoreFinished() {
    return restoreFinished_.AsSink();
  }

  void InitializePurchasing();
  bool IsInitialized() const;
  void BuyProductID(const std::string& productId);
  void RestorePurchases();
  // One-shot actions of the purchase in progress, run once when it completes.
  void AddSuccessAction(std::function<void()> action);
  void DoPurchaseProcessSuccessEvent();
  void ClearSuccessEvent() { successActions_.clear(); }

  // Billing callbacks.
  void ProcessPurchase(const BillingPurchase& purchase);
  void OnPurchaseFailed(const std::string& productId, const std::string& reason);

  // The check's URL for a receipt ("" when the receipt cannot be read).
  static std::string CheckUrl(const std::string& server, const std::string& receipt);
  int ChecksRunning() const { return static_cast<int>(checks_.size()); }
  int ProductIndex(const std::string& productId) const;

 protected:
  void OnStart() override;
  void OnUpdate(float dt) override;

 private:
  struct Check {
    std::string productId;
    std::string url;
    int attempts = 0;
    std::unique_ptr<HttpRequest> request;
  };
  void Verify(const BillingPurchase& purchase);
  void Verified(const std::string& productId);

  Sources sources_;
  PurchaseChecks& checker_;
  engine::Signal<void(int, bool)> grant_;
  engine::Signal<void(int)> grantCommitted_;
  engine::Signal<void(bool, int)> restoreFinished_;
  std::vector<std::function<void()>> successActions_;
  std::vector<Check> checks_;
};

}  // namespace letterfall
