/*
 * Turns the configuration's JSON text into a PushConfig. Parse checks the size, then walks the
 * document with helpers that throw JsonFormatError on a wrong type or range, and turns that
 * exception into an empty result with a reason. A format error anywhere therefore refuses the
 * whole text, while an unusable package name costs just its own entry.
 */
#include "services/PushConfig.h"

#include <cmath>

#include "content/JsonFields.h"

namespace letterfall {

namespace {

constexpr std::string_view kDocument = "PushConfig";

// An absent key leaves `out` at the default its owner gave it. A present value has to be a JSON
// boolean: 1 or "true" throws.
void ReadBool(json::object parent, std::string_view key, bool& out, const JsonPath& path) {
  json::element value;
  if (!json::Find(parent, key, value)) return;
  auto flag = value.get_bool();
  if (flag.error())
    throw JsonFormatError(std::string(kDocument) + ": " + path.Field(key).Text() +
                          " is not true or false");
  out = flag.value_unsafe();
}

void ReadSize(json::object parent, std::string_view key, float& out, const JsonPath& path) {
  json::Read(parent, key, out, path, kDocument);
  // The isfinite test is needed for NaN, which would pass both comparisons. Zero and 100000 are
  // still accepted.
  if (!std::isfinite(out) || out < 0 || out > 100000)
    throw JsonFormatError(std::string(kDocument) + ": " + path.Field(key).Text() +
                          " is out of range");
}

// An empty packageName is no error here; Parse moves such an entry to `refused`.
PushItem ReadItem(json::element element, const JsonPath& path) {
  json::object o = json::AsObject(element, path, kDocument);
  PushItem item;
  json::Read(o, "packageName", item.packageName, path, kDocument);
  ReadSize(o, "assetSize", item.assetSize, path);
  ReadBool(o, "PushMode_Install", item.PushMode_Install, path);
  return item;
}

}  // namespace

// "com.example.game" passes; "score" fails for want of a dot, ".hidden.app" for its first
// character and "a/b.c" for the slash. The range tests are spelled out, so the locale has no say
// in what counts as a letter.
bool PushConfig::IsSafePackageName(std::string_view name) {
  if (name.empty() || name.size() > 150 || name.front() == '.') return false;
  // A dot is what every package id has and no key of the game's store has,
  // so a promoted app's install-state key never overwrites a progress key.
  if (name.find('.') == std::string_view::npos) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '.' || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::optional<PushConfig> PushConfig::Parse(std::string_view text, std::string* reason) {
  auto refuse = [reason](std::string why) {
    if (reason) *reason = std::move(why);
    return std::nullopt;
  };
  // Tested before parsing, so an oversized text costs no parser work.
  if (text.size() > kMaxBytes) return refuse("larger than " + std::to_string(kMaxBytes) + " bytes");
  try {
    // The parser owns the memory that the json elements point into, so it has to outlive every use
    // of them below.
    simdjson::dom::parser parser;
    JsonPath root;
    json::object o = json::AsObject(json::Parse(parser, text, kDocument), root, kDocument);
    PushConfig config;
    json::element list;
    if (!json::Find(o, "PushList", list)) return refuse("no \"PushList\"");
    JsonPath listPath = root.Field("PushList");
    size_t i = 0;
    for (json::element item : json::AsArray(list, listPath, kDocument)) {
      // Refused entries count too: 32 entries are accepted, and a 33rd refuses the whole text even
      // if some were dropped.
      if (i == kMaxItems) return refuse("more than " + std::to_string(kMaxItems) + " apps");
      PushItem read = ReadItem(item, listPath.Item(i++));
      if (IsSafePackageName(read.packageName))
        config.PushList.push_back(std::move(read));
      else
        config.refused.push_back(std::move(read.packageName));
    }
    json::element panel;
    // Without this object the panel keeps the defaults of PanelSetting, such as 1080 x 200.
    if (json::Find(o, "PanelSetting", panel)) {
      JsonPath at = root.Field("PanelSetting");
      json::object p = json::AsObject(panel, at, kDocument);
      PanelSetting& s = config.panelSetting;
      ReadSize(p, "PanelWidth", s.PanelWidth, at);
      ReadSize(p, "PanelHeight", s.PanelHeight, at);
      ReadSize(p, "ItemWidth", s.ItemWidth, at);
      ReadSize(p, "ItemHeight", s.ItemHeight, at);
      ReadSize(p, "SpacingWidth", s.SpacingWidth, at);
      ReadSize(p, "SpaceHeight", s.SpaceHeight, at);
    }
    json::Read(o, "minPushCount", config.minPushCount, root, kDocument);
    ReadBool(o, "PushMode_random", config.PushMode_random, root);
    ReadBool(o, "PushMode_Install", config.PushMode_Install, root);
    return config;
  } catch (const JsonFormatError& error) {
    return refuse(error.what());
  }
}

}  // namespace letterfall
