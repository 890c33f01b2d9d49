/*
 * Turns simdjson results into plain C++ values or a JsonFormatError. A caller parses the text,
 * narrows the root with AsObject and reads fields from it; each Read asks Find first, so absent
 * and null values end there, and only then converts, with the key added to the path. Elements and
 * string views point into the parser or document they came from, which must outlive them and not
 * be parsed into again meanwhile.
 */
#include "content/JsonFields.h"

#include <limits>

namespace letterfall {

// Recurses to the root first, so the text grows from left to right. The root has neither key nor
// index and adds nothing, which spares the first key a dot: "LevelItems", then "LevelItems[3]",
// then "LevelItems[3].row".
std::string JsonPath::Text() const {
  std::string prefix = parent ? parent->Text() : std::string();
  if (index >= 0) return prefix + "[" + std::to_string(index) + "]";
  if (key.empty()) return prefix;
  return prefix.empty() ? std::string(key) : prefix + "." + std::string(key);
}

namespace json {

namespace {

// Does not return, so the As functions may use `out` right after the check.
[[noreturn]] void Fail(const JsonPath& path, std::string_view document, std::string_view expected) {
  std::string where = path.Text();
  if (where.empty()) where = "the root";
  throw JsonFormatError(std::string(document) + ": " + where + " should be " +
                        std::string(expected));
}

element Parsed(simdjson::simdjson_result<element> result, std::string_view document) {
  element root;
  if (auto error = std::move(result).get(root))
    throw JsonFormatError(std::string(document) + ": not valid JSON (" +
                          simdjson::error_message(error) + ")");
  return root;
}

// An empty view may have no data pointer at all, which the parser must not copy from.
void RefuseEmpty(std::string_view text, std::string_view document) {
  if (text.empty()) throw JsonFormatError(std::string(document) + ": not valid JSON (empty)");
}

}  // namespace

element Parse(simdjson::dom::parser& parser, std::string_view text, std::string_view document) {
  RefuseEmpty(text, document);
  // The last argument lets simdjson copy the text into a buffer with the padding it needs, so any
  // string_view will do.
  return Parsed(parser.parse(text.data(), text.size(), true), document);
}

element ParseInto(simdjson::dom::document& into, std::string_view text, std::string_view document) {
  RefuseEmpty(text, document);
  simdjson::dom::parser parser;
  return Parsed(parser.parse_into_document(into, text.data(), text.size(), true), document);
}

object AsObject(element value, const JsonPath& path, std::string_view document) {
  object out;
  if (value.get_object().get(out)) Fail(path, document, "an object");
  return out;
}

array AsArray(element value, const JsonPath& path, std::string_view document) {
  array out;
  if (value.get_array().get(out)) Fail(path, document, "an array");
  return out;
}

std::string AsString(element value, const JsonPath& path, std::string_view document) {
  return std::string(AsStringView(value, path, document));
}

std::string_view AsStringView(element value, const JsonPath& path, std::string_view document) {
  std::string_view out;
  if (value.get_string().get(out)) Fail(path, document, "a string");
  return out;
}

// Read as 64 bits and then range-checked, so 3000000000 is refused instead of wrapping to
// -1294967296. A fraction such as 1.5 already fails in get_int64.
int32_t AsInt(element value, const JsonPath& path, std::string_view document) {
  int64_t out = 0;
  if (value.get_int64().get(out) || out < std::numeric_limits<int32_t>::min() ||
      out > std::numeric_limits<int32_t>::max())
    Fail(path, document, "a 32-bit integer");
  return static_cast<int32_t>(out);
}

float AsFloat(element value, const JsonPath& path, std::string_view document) {
  double out = 0;
  // get_double takes integers too, so 3 reads as 3.0.
  if (value.get_double().get(out)) Fail(path, document, "a number");
  return static_cast<float>(out);
}

// On a null field `out` has already been overwritten, so use it only after true.
bool Find(object parent, std::string_view key, element& out) {
  if (parent.at_key(key).get(out)) return false;
  return !out.is_null();
}

void Read(object parent, std::string_view key, std::string& out, const JsonPath& path,
          std::string_view document) {
  element value;
  // The temporary path lives until the whole statement ends, long enough for an error inside
  // AsString to spell it out.
  if (Find(parent, key, value)) out = AsString(value, path.Field(key), document);
}

void Read(object parent, std::string_view key, int32_t& out, const JsonPath& path,
          std::string_view document) {
  element value;
  if (Find(parent, key, value)) out = AsInt(value, path.Field(key), document);
}

void Read(object parent, std::string_view key, float& out, const JsonPath& path,
          std::string_view document) {
  element value;
  if (Find(parent, key, value)) out = AsFloat(value, path.Field(key), document);
}

void Read(object parent, std::string_view key, std::vector<int32_t>& out, const JsonPath& path,
          std::string_view document) {
  element value;
  if (!Find(parent, key, value)) return;
  // Needs a name: Item is deleted for temporaries, and each item's path points back to this one.
  JsonPath here = path.Field(key);
  std::vector<int32_t> items;
  size_t i = 0;
  for (element item : AsArray(value, here, document))
    items.push_back(AsInt(item, here.Item(i++), document));
  // Replaced only once every item has converted, so a bad item throws with `out` intact. A present
  // array replaces the default instead of adding to it, and [] empties it.
  out = std::move(items);
}

void Read(object parent, std::string_view key, std::vector<std::string>& out, const JsonPath& path,
          std::string_view document) {
  element value;
  if (!Find(parent, key, value)) return;
  JsonPath here = path.Field(key);
  std::vector<std::string> items;
  size_t i = 0;
  for (element item : AsArray(value, here, document))
    items.push_back(AsString(item, here.Item(i++), document));
  out = std::move(items);
}

}  // namespace json
}  // namespace letterfall
