/*
 * Plays the part of an app store on the desktop, with an account file as its record of purchases.
 * Initialize loads the account and hands over what is still pending; Purchase opens a confirmation
 * sheet, whose Confirm records the purchase and passes a receipt to the listener, or whose Cancel
 * reports a failure. Finish moves an entry from pending to owned or consumed, and Restore hands
 * the owned ones over again. The list account_ is shared by all of these and is written back after
 * a purchase and after a finish.
 */
#include "platform/DesktopBilling.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>

#include "content/JsonFields.h"
#include "content/JsonWriter.h"
#include "engine/DrawLayers.h"
#include "engine/FileChecks.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Palette.h"
#include "engine/RoundedRect.h"
#include "platform/OverlayText.h"
#include "platform/TextFile.h"

namespace letterfall {

namespace {

// These words go into the account file and must match those LoadAccount compares with: a word it
// does not know is read as pending, and the purchase would be handed over again.
const char* StateName(DesktopBilling::Entry::State state) {
  switch (state) {
    case DesktopBilling::Entry::State::Pending:
      return "pending";
    case DesktopBilling::Entry::State::Owned:
      return "owned";
    case DesktopBilling::Entry::State::Consumed:
      return "consumed";
  }
  return "pending";
}

// Expects a parent that places both buttons by x alone: at -190 and 190 with a width of 330 they
// leave a gap of 50.
engine::RoundedRect* MakeButton(engine::Node* parent, const char* name, const char* caption,
                                engine::Color face, float x) {
  auto* button = parent->CreateChild<engine::RoundedRect>(name, engine::Paint::Solid(face), 55);
  button->SetSize({330, 110});
  button->anchoredPosition = {x, -170};
  button->touchable = true;
  engine::TextStyle style;
  style.fontSize = 44;
  style.color = engine::Color::White();
  button->CreateChild<engine::Label>("Caption", caption, style)->StretchToParent();
  return button;
}

}  // namespace

// An id outside this table gives "", which IsAvailable takes as not on sale.
std::string DesktopBilling::DefaultPrice(const std::string& productId) {
  static const std::map<std::string, std::string> kPrices = {
      {"org.quillmaze.puzzle.adremove", "$2.99"}, {"org.quillmaze.puzzle.tie1", "$0.99"},
      {"org.quillmaze.puzzle.tie3", "$2.99"},     {"org.quillmaze.puzzle.tie5", "$4.99"},
      {"org.quillmaze.puzzle.tie10", "$9.99"},    {"org.quillmaze.puzzle.tie20", "$19.99"},
      {"org.quillmaze.puzzle.sp3", "$3.99"}};
  auto it = kPrices.find(productId);
  return it == kPrices.end() ? std::string() : it->second;
}

DesktopBilling::DesktopBilling(engine::InputLayers& layers, std::filesystem::path accountFile,
                               Settings settings)
    : Node("DesktopStore"),
      layer_(layers, *this, Rank::Overlay),
      accountFile_(std::move(accountFile)),
      settings_(std::move(settings)) {
  StretchToParent();
  persistent = true;
  overrideSorting = true;
  sortingOrder = engine::layers::kStoreWindow;  // the store's own window, in front of the game
}

void DesktopBilling::Initialize(std::vector<BillingProduct> products, BillingListener listener) {
  products_ = std::move(products);
  listener_ = std::move(listener);
  if (!settings_.available) {
    if (listener_.onInitializeFailed) listener_.onInitializeFailed("PurchasingUnavailable");
    return;
  }
  if (!LoadAccount()) {
    // The account cannot be read: buying would overwrite what it holds.
    if (listener_.onInitializeFailed) listener_.onInitializeFailed("AppNotKnown");
    return;
  }
  // Set before the listener hears of it, so that onInitialized can already ask IsAvailable or
  // start a purchase.
  initialized_ = true;
  if (listener_.onInitialized) listener_.onInitialized();
  // Purchases an earlier run did not finish are handed over again.
  std::vector<Entry> pending;
  // The pending entries are copied before any listener runs, because onPurchase may lead to
  // Finish, which changes account_ during the handover.
  for (const Entry& entry : account_)
    if (entry.state == Entry::State::Pending) pending.push_back(entry);
  for (const Entry& entry : pending)
    if (listener_.onPurchase) listener_.onPurchase(Receipt(entry, false));
}

const BillingProduct* DesktopBilling::Find(const std::string& productId) const {
  for (const BillingProduct& product : products_)
    if (product.id == productId) return &product;
  return nullptr;
}

bool DesktopBilling::IsAvailable(const std::string& productId) const {
  return initialized_ && Find(productId) && !Price(productId).empty();
}

// A price from the settings wins over the built-in one even when it is "", so an empty setting
// takes a product off sale.
std::string DesktopBilling::Price(const std::string& productId) const {
  auto it = settings_.prices.find(productId);
  return it != settings_.prices.end() ? it->second : DefaultPrice(productId);
}

// Refuses in a fixed order: store not started or product not registered, another confirmation
// still open, then a non-consumable already owned. Consumables skip the last test and can be
// bought again and again. Passing these checks only opens the sheet; nothing is recorded until
// Confirm.
void DesktopBilling::Purchase(const std::string& productId) {
  const BillingProduct* product = Find(productId);
  auto fail = [this, &productId](const char* reason) {
    if (listener_.onPurchaseFailed) listener_.onPurchaseFailed(productId, reason);
  };
  if (!initialized_ || !product) return fail("ProductUnavailable");
  if (Confirmation()) return fail("ExistingPurchasePending");
  if (!product->consumable) {
    for (const Entry& entry : account_)
      if (entry.productId == productId && entry.state == Entry::State::Owned)
        return fail("DuplicateTransaction");
  }
  ShowConfirmation(*product);
}

void DesktopBilling::ShowConfirmation(const BillingProduct& product) {
  // The id is kept because Confirm and Cancel run later, from a tap or a key, and have no other
  // record of which product the sheet is for.
  buying_ = product.id;
  auto* sheet = CreateChild<engine::Node>("PurchaseConfirm");
  sheet->StretchToParent();
  confirm_ = sheet;
  // Paired with the layer_.Remove() in Confirm and in Cancel; a further way to close the sheet
  // needs it as well.
  layer_.Push();
  auto* dim = sheet->CreateChild<engine::RoundedRect>(
      "Dim", engine::Paint::Solid(engine::Color(0.02f, 0.03f, 0.08f, 0.7f)));
  dim->StretchToParent();
  dim->touchable = true;
  auto* panel = sheet->CreateChild<engine::RoundedRect>(
      "StorePanel", engine::Paint::Solid(engine::palette::kStorePanel), 36);
  panel->SetSize({860, 620});
  panel->touchable = true;
  const engine::Color ink = engine::palette::kStoreInk;
  const float width = 700;
  platform::AddOverlayText(panel, "StoreName", "Desktop store", 40, 220, engine::FontFace::Regular,
                           engine::palette::kStoreSubtle, width);
  platform::AddOverlayText(panel, "ProductTitle", product.title, 56, 120, engine::FontFace::Bold,
                           ink, width);
  platform::AddOverlayText(panel, "ProductPrice", Price(product.id), 64, 10,
                           engine::FontFace::Display, engine::palette::kStorePrice, width);
  MakeButton(panel, "CancelButton", "Cancel", engine::palette::kStoreCancel, -190)
      ->onClick.Connect([this](const engine::PointerEvent&) { Cancel(); })
      .Release();
  auto* buy = MakeButton(panel, "ConfirmButton", "Buy", engine::palette::kStoreBuy, 190);
  buy->defaultButton = true;
  buy->onClick.Connect([this](const engine::PointerEvent&) { Confirm(); }).Release();
}

bool DesktopBilling::OnKey(engine::Key key) {
  if (key == engine::Key::Back) Cancel();
  return key != engine::Key::Enter;  // Enter presses "Buy", the declared default
}

// Takes the sheet down before anything else, so a second press finds no confirmation and returns,
// and a listener that starts another purchase is not refused because of this one.
void DesktopBilling::Confirm() {
  engine::Node* sheet = Confirmation();
  if (!sheet) return;
  layer_.Remove();
  sheet->Destroy();
  confirm_ = nullptr;
  // The number counts this account's purchases; the random part keeps a token
  // unique when the account file is lost and the numbers start again, since
  // the game refuses a token it has already consumed.
  std::random_device random;
  // The text takes 17 characters, a dash and two groups of eight hex digits, plus the terminator.
  char unique[24];
  std::snprintf(unique, sizeof unique, "-%08x%08x", random(), random());
  // With nextNumber_ at 7 the token starts "desktop-7-" and the counter moves on to 8 before the
  // save, so the file already holds the next number.
  Entry entry{.token = "desktop-" + std::to_string(nextNumber_++) + unique, .productId = buying_};
  account_.push_back(entry);
  // Paid for: on record before the game is told, so it outlives a crash.
  if (!SaveAccount()) engine::LogError("desktop store: the account could not be written");
  if (listener_.onPurchase) listener_.onPurchase(Receipt(entry, false));
}

// Clears the sheet in the same order as Confirm, then reports the refusal as a failed purchase.
// The account is left alone, since nothing was recorded yet.
void DesktopBilling::Cancel() {
  engine::Node* sheet = Confirmation();
  if (!sheet) return;
  layer_.Remove();
  sheet->Destroy();
  confirm_ = nullptr;
  if (listener_.onPurchaseFailed) listener_.onPurchaseFailed(buying_, "UserCancelled");
}

// Acts on a pending entry alone: an unknown token, a second call or a restored purchase, which is
// already owned, changes nothing and writes nothing.
void DesktopBilling::Finish(const std::string& token) {
  for (Entry& entry : account_) {
    if (entry.token != token || entry.state != Entry::State::Pending) continue;
    const BillingProduct* product = Find(entry.productId);
    // A product that is no longer registered counts as consumed, because its kind cannot be looked
    // up, and Restore will then not return it.
    entry.state = product && !product->consumable ? Entry::State::Owned : Entry::State::Consumed;
    if (!SaveAccount()) engine::LogError("desktop store: the account could not be written");
    return;
  }
}

// Hands over entries in the owned state, so consumed and still pending purchases are left out. The
// receipts come first and onRestoreFinished last, with their number; before a successful start it
// reports false and 0.
void DesktopBilling::Restore() {
  if (!initialized_) {
    if (listener_.onRestoreFinished) listener_.onRestoreFinished(false, 0);
    return;
  }
  int restored = 0;
  std::vector<Entry> owned;
  for (const Entry& entry : account_)
    if (entry.state == Entry::State::Owned) owned.push_back(entry);
  for (const Entry& entry : owned) {
    ++restored;
    if (listener_.onPurchase) listener_.onPurchase(Receipt(entry, true));
  }
  if (listener_.onRestoreFinished) listener_.onRestoreFinished(true, restored);
}

// Nests JSON as text inside JSON: the purchase data is a string within the payload, and the
// payload a string within the receipt, so a reader has to parse three times. The token serves as
// order id, purchase token and transaction id, and Finish expects the same value back.
BillingPurchase DesktopBilling::Receipt(const Entry& entry, bool restored) const {
  JsonWriter data;
  data.BeginObject();
  data.Field("orderId", entry.token);
  data.Field("packageName", "desktop");
  data.Field("productId", entry.productId);
  data.Field("purchaseToken", entry.token);
  data.EndObject();
  const std::string json = data.Take();
  JsonWriter payload;
  payload.BeginObject();
  payload.Field("json", json);
  // The desktop store signs nothing; the server's check tells it apart.
  payload.Field("signature", "desktop:" + entry.token);
  payload.EndObject();
  JsonWriter receipt;
  receipt.BeginObject();
  receipt.Field("Store", "DesktopStore");
  receipt.Field("TransactionID", entry.token);
  receipt.Field("Payload", payload.Take());
  receipt.EndObject();
  return {entry.productId, entry.token, receipt.Take(), restored};
}

// Rebuilds account_ and nextNumber_ from the file. False means a path that is not a regular file
// or content that does not parse, and Initialize then refuses to start; a missing file is a new,
// empty account.
bool DesktopBilling::LoadAccount() {
  account_.clear();
  std::string why;
  if (!engine::IsRegularFileOrMissing(accountFile_, why)) {
    engine::LogError("desktop store: " + why);
    return false;
  }
  std::ifstream in(accountFile_, std::ios::binary);
  if (!in) return true;  // no purchases yet
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    simdjson::dom::parser parser;
    const std::string document = accountFile_.filename().string();
    json::object root = json::AsObject(json::Parse(parser, text, document), {}, document);
    json::element list;
    if (json::Find(root, "purchases", list)) {
      const JsonPath top;
      const JsonPath path = top.Field("purchases");
      json::array items = json::AsArray(list, path, document);
      size_t i = 0;
      for (json::element item : items) {
        JsonPath at = path.Item(i++);
        json::object fields = json::AsObject(item, at, document);
        Entry entry;
        std::string state;
        json::Read(fields, "token", entry.token, at, document);
        json::Read(fields, "product", entry.productId, at, document);
        json::Read(fields, "state", state, at, document);
        entry.state = state == "owned"      ? Entry::State::Owned
                      : state == "consumed" ? Entry::State::Consumed
                                            : Entry::State::Pending;
        // An entry without a token could not be finished and one without a product could not be
        // granted, so neither is taken over.
        if (!entry.token.empty() && !entry.productId.empty()) account_.push_back(entry);
      }
    }
    int32_t next = 1;
    json::Read(root, "next", next, {}, document);
    // Keeps the counter ahead of the list if "next" is absent or too low: with 3 entries and a
    // stored 2 the next number is 4.
    nextNumber_ = std::max<int>(next, static_cast<int>(account_.size()) + 1);
  } catch (const JsonFormatError& error) {
    engine::LogError(std::string("desktop store: the account is damaged: ") + error.what());
    return false;
  }
  return true;
}

// Writes the whole account anew, consumed entries included, under the same keys LoadAccount reads.
// A change to a key or to the state words has to be made in both.
bool DesktopBilling::SaveAccount() const {
  JsonWriter out;
  out.BeginObject();
  out.Key("next").Int(nextNumber_);
  out.Key("purchases").BeginArray();
  for (const Entry& entry : account_) {
    out.BeginObject();
    out.Field("token", entry.token);
    out.Field("product", entry.productId);
    out.Field("state", StateName(entry.state));
    out.EndObject();
  }
  out.EndArray();
  out.EndObject();
  return platform::WriteFileAtomically(accountFile_, out.Take() + "\n");
}

}  // namespace letterfall
