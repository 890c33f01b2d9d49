#pragma once
// The store's billing client as the game sees it: products registered at
// start, purchases bought, handed to the game until it finishes them, and
// owned non-consumables restored. A purchase the game has not finished is
// handed over again after the next start, so nothing paid for is lost when
// the app dies half-way. All callbacks arrive on the frame loop.
#include <functional>
#include <string>
#include <vector>

namespace letterfall {

struct BillingProduct {
  std::string id;
  bool consumable = true;
  std::string title;  // what the confirmation shows
};

struct BillingPurchase {
  std::string productId;
  std::string token;    // unique per purchase
  std::string receipt;  // {"Store", "TransactionID", "Payload": "{\"json\":…,\"signature\":…}"}
  bool restored = false;
};

struct BillingListener {
  std::function<void()> onInitialized;
  std::function<void(const std::string& reason)> onInitializeFailed;
  // Bought now, left unfinished by an earlier run, or restored.
  std::function<void(const BillingPurchase&)> onPurchase;
  std::function<void(const std::string& productId, const std::string& reason)> onPurchaseFailed;
  std::function<void(bool done, int restored)> onRestoreFinished;
};

class BillingClient {
 public:
  virtual ~BillingClient() = default;
  virtual void Initialize(std::vector<BillingProduct> products, BillingListener listener) = 0;
  virtual bool IsInitialized() const = 0;
  // Known to the store and on sale.
  virtual bool IsAvailable(const std::string& productId) const = 0;
  // The product's price as the store shows it ("" when unknown).
  virtual std::string Price(const std::string& productId) const = 0;
  virtual void Purchase(const std::string& productId) = 0;
  // The game has granted the purchase: a consumable is used up, a
  // non-consumable stays owned for restores.
  virtual void Finish(const std::string& token) = 0;
  virtual void Restore() = 0;
};

}  // namespace letterfall
