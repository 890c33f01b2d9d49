#pragma once
// Reading content and configuration JSON field by name with simdjson: an
// absent (or null) field keeps its default, an unknown field is ignored, and a
// field of the wrong type throws JsonFormatError naming the document and the
// field, so one bad document is refused whole and nothing crashes.
#include <simdjson.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace letterfall {

class JsonFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where a value sits in its document ("LevelItems[3].PuzzleItems[0].row"),
// built as a chain on the stack and spelled out only for an error message.
struct JsonPath {
  const JsonPath* parent = nullptr;
  std::string_view key;
  int64_t index = -1;

  // A path keeps a pointer to its parent, so a parent must be a named path
  // that outlives it: one made from a temporary would dangle at the end of
  // its statement, and does not compile.
  JsonPath Field(std::string_view name) const& { return {this, name, -1}; }
  JsonPath Item(size_t i) const& { return {this, {}, static_cast<int64_t>(i)}; }
  JsonPath Field(std::string_view name) const&& = delete;
  JsonPath Item(size_t i) const&& = delete;
  std::string Text() const;
};

namespace json {

using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::object;

// Parses `text`; a syntax error throws JsonFormatError naming `document`.
element Parse(simdjson::dom::parser& parser, std::string_view text, std::string_view document);
// The same into `into`, which then holds the values on its own (no parser kept).
element ParseInto(simdjson::dom::document& into, std::string_view text, std::string_view document);

object AsObject(element value, const JsonPath& path, std::string_view document);
array AsArray(element value, const JsonPath& path, std::string_view document);
std::string AsString(element value, const JsonPath& path, std::string_view document);
// A view into the parsed document, valid as long as it is.
std::string_view AsStringView(element value, const JsonPath& path, std::string_view document);
int32_t AsInt(element value, const JsonPath& path, std::string_view document);
float AsFloat(element value, const JsonPath& path, std::string_view document);

// The field's value when present and not null.
bool Find(object parent, std::string_view key, element& out);

// For readers of large files that walk an object's fields once rather than
// look each one up by name (which walks the object again per field): marks
// field `n` of the reader's own numbering as read, true the first time only,
// so that the first of a repeated key counts, as a lookup by name has it.
class FirstOnly {
 public:
  bool Take(int n) {
    const unsigned bit = 1u << n;
    if (seen_ & bit) return false;
    seen_ |= bit;
    return true;
  }

 private:
  unsigned seen_ = 0;
};

// Field readers: absent or null leaves `out` unchanged.
void Read(object parent, std::string_view key, std::string& out, const JsonPath& path,
          std::string_view document);
void Read(object parent, std::string_view key, int32_t& out, const JsonPath& path,
          std::string_view document);
void Read(object parent, std::string_view key, float& out, const JsonPath& path,
          std::string_view document);
void Read(object parent, std::string_view key, std::vector<int32_t>& out, const JsonPath& path,
          std::string_view document);
void Read(object parent, std::string_view key, std::vector<std::string>& out, const JsonPath& path,
          std::string_view document);

}  // namespace json
}  // namespace letterfall
