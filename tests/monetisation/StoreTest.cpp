// Purchases through the desktop store: each product's payout, the one
// payout per purchase however often or late it arrives, cancelled and
// refused purchases, restoring ad removal, and the receipt check against a
// local HTTP server (yes, no, down, garbage).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../services/AnalyticsFacts.h"
#include "../services/LocalHttpServer.h"
#include "AdFixture.h"
#include "engine/MemoryStore.h"
#include "monetisation/GUIIAPHandler.h"
#include "monetisation/GUIInAppPurchase.h"
#include "platform/DesktopBilling.h"
#include "services/CurlRequest.h"
#include "services/FlurryManager.h"

namespace letterfall::testing {
namespace {

struct Events : IAnalyticsService {
  std::vector<std::pair<std::string, AnalyticsParams>> sent;
  void LogEvent(const std::string& name, const AnalyticsParams& params) override {
    sent.emplace_back(name, params);
  }
  void TrackAttribution(const std::string&) override {}
  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& event : sent) n += event.first == name;
    return n;
  }
};

std::filesystem::path FreshFolder(const std::string& name) {
  auto folder = std::filesystem::temp_directory_path() / ("letterfall_store_" + name);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// The counters as a fresh player's, with the unlocked level of the progress.
struct ProgressCounters : CountersProgress {
  explicit ProgressCounters(GameData& data) : CountersProgress(none), data(data) {}
  int UnlockLevel() const override { return data.UnlockLevel(); }
  Counters none;
  GameData& data;
};

// The receipt check over the real network, each request waited for as it
// starts (so a frame sees its answer), on an install three days old.
struct WaitedChecks final : PurchaseChecks {
  std::unique_ptr<HttpRequest> StartRequest(const std::string& url) override {
    auto request = std::make_unique<CurlRequest>(url, 5);
    request->WaitUntilDone();
    return request;
  }
  int InstalledDays() const override { return 3; }
};

struct StoreFixture : AdFixture {
  WaitedChecks checks;
  std::filesystem::path account;
  DesktopBilling* billing = nullptr;
  GUIInAppPurchase* purchases = nullptr;
  GUIIAPHandler* handler = nullptr;
  std::shared_ptr<Events> events = std::make_shared<Events>();
  int showers = 0;

  explicit StoreFixture(const std::filesystem::path& folder, std::string server = {},
                        engine::KeyValueStore* keys = nullptr)
      : account(folder / "billing_account.json") {
    engine::KeyValueStore& kv = keys ? *keys : store;
    auto* flurry = world.Root().CreateChild<FlurryManager>(
        events, kv, std::make_unique<ProgressCounters>(*data), std::make_unique<FixedSession>());
    billing = world.Root().CreateChild<DesktopBilling>(layers, account, DesktopBilling::Settings{});
    purchases = world.Root().CreateChild<GUIInAppPurchase>(
        GUIInAppPurchase::Sources{.billing = billing,
                                  .store = &kv,
                                  .gameServer = std::move(server),
                                  .data = data,
                                  .analytics = flurry},
        checks);
    handler =
        world.Root().CreateChild<GUIIAPHandler>(*purchases, *data, ads(), [this] { ++showers; });
    world.StepFrames(1);  // the store starts with the first frame
  }

  void Buy(int index, bool confirm = true) {
    handler->BuyItem(index);
    world.StepFrames(1);
    if (!billing->Confirmation()) return;
    confirm ? billing->Confirm() : billing->Cancel();
    world.StepFrames(1);
  }
};

TEST(StoreTest, EachProductPaysItsCoinsCountAndAdRemoval) {
  for (int i = 0; i < GUIIAPHandler::kProductCount; ++i) {
    StoreFixture f(FreshFolder("product" + std::to_string(i)));
    const float before = f.data->CoinBalance();
    f.Buy(i);
    const int coins = GUIIAPHandler::iapCoinsNumber[i];
    EXPECT_FLOAT_EQ(f.data->CoinBalance(), before + coins) << i;
    EXPECT_EQ(f.showers, coins > 0 ? 1 : 0) << i;
    EXPECT_EQ(f.data->IAPCount(), 1) << i;
    EXPECT_EQ(f.ads().DontShowADEveryAgain(), GUIIAPHandler::iapRemoveAdFlag[i]) << i;
    EXPECT_EQ(f.removed, GUIIAPHandler::iapRemoveAdFlag[i] ? 1 : 0) << i;
    EXPECT_TRUE(f.purchases->PurchasedProduct.empty()) << i;
  }
}

TEST(StoreTest, NothingIsPaidForACancelOrAnIndexOutsideTheTable) {
  StoreFixture f(FreshFolder("nothing"));
  int successes = 0;
  f.purchases->AddSuccessAction([&] { ++successes; });
  f.Buy(3, false);  // cancelled at the confirmation
  for (int index : {7, -1}) f.Buy(index);
  f.Buy(1);  // the cleared listeners do not come back with the next purchase
  EXPECT_EQ(successes, 0);
  EXPECT_FLOAT_EQ(f.data->CoinBalance(), 200 + 240);
  EXPECT_EQ(f.data->IAPCount(), 1);
}

TEST(StoreTest, AdRemovalIsKeptAndNotSoldTwice) {
  StoreFixture f(FreshFolder("adremove"));
  f.Buy(0);
  f.Buy(0);
  EXPECT_EQ(f.data->IAPCount(), 1);
  EXPECT_EQ(f.billing->Confirmation(), nullptr);
  ASSERT_EQ(f.billing->Account().size(), 1u);
  EXPECT_EQ(f.billing->Account()[0].state, DesktopBilling::Entry::State::Owned);
}

TEST(StoreTest, APurchaseLeftUnfinishedIsPaidOnceAtTheNextStart) {
  auto folder = FreshFolder("late");
  {
    // The purchase reaches the account, and the app dies before paying it.
    engine::World world;
    engine::InputLayers layers;
    DesktopBilling billing(layers, folder / "billing_account.json", {});
    billing.Initialize({{"org.quillmaze.puzzle.tie1", true, "240 Coins"}}, {});
    billing.Purchase("org.quillmaze.puzzle.tie1");
    billing.Confirm();
  }
  for (int start = 0; start < 2; ++start) {
    StoreFixture f(folder);
    EXPECT_FLOAT_EQ(f.data->CoinBalance(), start == 0 ? 440 : 200) << start;
    if (start == 0) {
      EXPECT_EQ(f.data->IAPCount(), 1);
      EXPECT_EQ(f.billing->Account()[0].state, DesktopBilling::Entry::State::Consumed);
    }
  }
}

TEST(StoreTest, APurchaseReportedTwiceIsPaidOnce) {
  StoreFixture f(FreshFolder("twice"));
  f.Buy(2);
  const std::string token = f.billing->Account()[0].token;
  BillingPurchase again{"org.quillmaze.puzzle.tie3", token, "{}", false};
  f.purchases->ProcessPurchase(again);
  EXPECT_FLOAT_EQ(f.data->CoinBalance(), 200 + 720);
  EXPECT_EQ(f.data->IAPCount(), 1);
}

// The account file deleted (or lost with its folder) while the progress
// stays: the next purchase gets a token of its own, not one already paid.
TEST(StoreTest, APurchaseAfterTheAccountFileWasLostIsPaid) {
  auto folder = FreshFolder("lost_account");
  engine::MemoryStore keys;
  std::string first;
  {
    StoreFixture f(folder, {}, &keys);
    f.Buy(1);
    first = f.billing->Account()[0].token;
  }
  std::filesystem::remove(folder / "billing_account.json");
  StoreFixture f(folder, {}, &keys);
  f.Buy(1);
  ASSERT_EQ(f.billing->Account().size(), 1u);
  EXPECT_NE(f.billing->Account()[0].token, first);
  EXPECT_FLOAT_EQ(f.data->CoinBalance(), 200 + 240);
  EXPECT_EQ(f.billing->Account()[0].state, DesktopBilling::Entry::State::Consumed);
}

TEST(StoreTest, RestoreBringsAdRemovalBackAfterTheProgressWasLost) {
  auto folder = FreshFolder("restore");
  std::vector<std::pair<bool, int>> answers;  // what the player is told, per restore
  {
    StoreFixture f(folder);
    auto told = f.purchases->onRestoreFinished().Connect(
        [&](bool done, int restored) { answers.emplace_back(done, restored); });
    f.purchases->RestorePurchases();  // nothing bought yet
    f.Buy(0);
    ASSERT_TRUE(f.ads().DontShowADEveryAgain());
  }
  StoreFixture f(folder);  // a new install: fresh progress, same store account
  auto told = f.purchases->onRestoreFinished().Connect(
      [&](bool done, int restored) { answers.emplace_back(done, restored); });
  EXPECT_FALSE(f.ads().DontShowADEveryAgain());
  f.purchases->RestorePurchases();
  EXPECT_TRUE(f.ads().DontShowADEveryAgain());
  EXPECT_EQ(f.data->IAPCount(), 0);  // a restore is not a new purchase
  EXPECT_FLOAT_EQ(f.data->CoinBalance(), 200);
  f.purchases->RestorePurchases();
  EXPECT_EQ(f.removed, 1);
  EXPECT_EQ(answers, (std::vector<std::pair<bool, int>>{{true, 0}, {true, 1}, {true, 1}}));
}

TEST(StoreTest, ReceiptUrlEscapesTheBase64Text) {
  const std::string receipt =
      R"({"Store":"DesktopStore","TransactionID":"t","Payload":"{\"json\":\"{\\\"a\\\":\\\"\u00ff\u00ff>\\\"}\",\"signature\":\"??>\"}"})";
  const std::string url = GUIInAppPurchase::CheckUrl("http://server", receipt);
  ASSERT_FALSE(url.empty());
  const std::string query = url.substr(url.find('?') + 1);
  EXPECT_EQ(url.rfind("http://server//VozaRazari/ws.php?inapp_purchase_data=", 0), 0u) << url;
  for (char c : {'+', '/'}) EXPECT_EQ(query.find(c), std::string::npos) << query;
  EXPECT_NE(query.find("%2B"), std::string::npos) << query;  // "??>" has a '+' and a '/' in Base64
  EXPECT_NE(query.find("%3D"), std::string::npos) << query;
  EXPECT_EQ(GUIInAppPurchase::CheckUrl("http://server", "not json"), "");
}

TEST(StoreTest, ReceiptCheckAgainstALocalServer) {
  struct Case {
    const char* name;
    int status;
    const char* body;
    bool up;
    const char* result;
    int requests;
    int reported;
  } cases[] = {{"verified", 200, "yes", true, "yes", 1, 1},
               {"refused", 200, "no", true, "no", 1, 0},
               {"garbage", 200, "<html>502", true, "<html>502", 1, 0},
               {"server error, retried", 500, "", true, "no", 6, 0},
               {"down", 0, "", false, "no", 0, 0}};
  for (const Case& c : cases) {
    std::unique_ptr<test::LocalHttpServer> server;
    std::string url = "http://127.0.0.1:9";  // nothing listens there
    if (c.up) {
      server = std::make_unique<test::LocalHttpServer>(c.status, c.body);
      url = server->BaseUrl();
    }
    StoreFixture f(FreshFolder(std::string("check_") + std::to_string(&c - cases)), url);
    f.Buy(3);
    f.world.StepFrames(8);
    EXPECT_EQ(f.purchases->ChecksRunning(), 0) << c.name;
    EXPECT_EQ(f.purchases->resultString, c.result) << c.name;
    EXPECT_FLOAT_EQ(f.data->CoinBalance(), 200 + 1340) << c.name;  // paid whatever the answer
    EXPECT_EQ(f.events->Count("PurchaseItem"), c.reported) << c.name;
    EXPECT_EQ(f.events->Count("FirstPurchaseDay"), c.reported) << c.name;
    if (server) {
      EXPECT_EQ(server->Requests(), c.requests) << c.name;
      EXPECT_EQ(server->LastPath().rfind("//VozaRazari/ws.php?inapp_purchase_data=", 0), 0u)
          << server->LastPath();
    }
  }
}

}  // namespace
}  // namespace letterfall::testing
