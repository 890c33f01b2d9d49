#pragma once
// The store on the desktop: the products' prices (settings "billing.price.<id>"
// over built-in ones), a confirmation overlay for each purchase
// ("ConfirmButton" buys, "CancelButton" cancels), and the player's account
// in a file of the data folder ("billing_account.json"), written whole
// before the game hears of a purchase, so a purchase survives the app dying
// and is handed over again at the next start until the game finishes it.
// Setting "billing.available" false makes the store fail to start. While
// the confirmation shows it is the top input layer: Back cancels, Enter
// buys, nothing reaches the game. Lives in the World's tree (persistent)
// for its overlay.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/InputLayers.h"
#include "engine/Node.h"
#include "platform/BillingClient.h"

namespace letterfall {

class DesktopBilling : public engine::Node, public BillingClient, public engine::InputLayer {
 public:
  struct Settings {
    bool available = true;
    std::map<std::string, std::string> prices;  // product id -> "$0.99"
  };
  struct Entry {
    std::string token, productId;
    enum class State { Pending, Owned, Consumed } state = State::Pending;
  };

  // The confirmation goes on `layers`, which outlives the store.
  DesktopBilling(engine::InputLayers& layers, std::filesystem::path accountFile, Settings settings);

  // ---- InputLayer: the confirmation on screen ----
  std::string_view LayerName() const override { return "Purchase"; }
  bool OnKey(engine::Key key) override;
  engine::Node* LayerRoot() const override { return Confirmation(); }

  void Initialize(std::vector<BillingProduct> products, BillingListener listener) override;
  bool IsInitialized() const override { return initialized_; }
  bool IsAvailable(const std::string& productId) const override;
  std::string Price(const std::string& productId) const override;
  void Purchase(const std::string& productId) override;
  void Finish(const std::string& token) override;
  void Restore() override;

  // The confirmation on screen (nullptr when none).
  engine::Node* Confirmation() const { return confirm_.Get(); }
  void Confirm();
  void Cancel();
  const std::vector<Entry>& Account() const { return account_; }

  // Built-in prices of the seven products.
  static std::string DefaultPrice(const std::string& productId);

 private:
  const BillingProduct* Find(const std::string& productId) const;
  bool LoadAccount();
  bool SaveAccount() const;
  BillingPurchase Receipt(const Entry& entry, bool restored) const;
  void ShowConfirmation(const BillingProduct& product);

  engine::InputLayerSlot layer_;
  std::filesystem::path accountFile_;
  Settings settings_;
  std::vector<BillingProduct> products_;
  BillingListener listener_;
  bool initialized_ = false;
  std::vector<Entry> account_;
  int nextNumber_ = 1;
  std::string buying_;  // product of the confirmation on screen
  engine::NodeRef<engine::Node> confirm_;
};

}  // namespace letterfall
