#pragma once
// A small JSON value for the script driver's `dump`: null, bool, number,
// text, array or object (keys kept in insertion order), written as JSON and
// looked up by dotted paths ("board.rows", "tray.0", "popups.length").
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace letterfall::app {

class DumpValue {
 public:
  enum class Kind { Null, Bool, Number, Text, Array, Object };

  DumpValue() = default;
  DumpValue(bool b) : kind_(Kind::Bool), bool_(b) {}                                // NOLINT
  DumpValue(int n) : kind_(Kind::Number), number_(n) {}                             // NOLINT
  DumpValue(long n) : kind_(Kind::Number), number_(static_cast<double>(n)) {}       // NOLINT
  DumpValue(long long n) : kind_(Kind::Number), number_(static_cast<double>(n)) {}  // NOLINT
  DumpValue(double n) : kind_(Kind::Number), number_(n) {}                          // NOLINT
  DumpValue(const char* s) : kind_(Kind::Text), text_(s) {}                         // NOLINT
  DumpValue(std::string s) : kind_(Kind::Text), text_(std::move(s)) {}              // NOLINT
  static DumpValue Array() {
    DumpValue v;
    v.kind_ = Kind::Array;
    return v;
  }
  static DumpValue Object() {
    DumpValue v;
    v.kind_ = Kind::Object;
    return v;
  }
  static DumpValue ArrayOf(const std::vector<std::string>& items);

  Kind GetKind() const { return kind_; }
  bool IsNumber() const { return kind_ == Kind::Number; }
  double Number() const { return number_; }
  const std::string& Text() const { return text_; }

  // Object field, created (and the value made an object) when missing.
  DumpValue& operator[](const std::string& key);
  void Push(DumpValue item);
  bool Has(const std::string& key) const;
  size_t Size() const;

  // "a.b.0.c"; "length" of an array or object is its size. Nothing when absent.
  std::optional<DumpValue> Find(std::string_view path) const;
  // The value as `expect` compares it: numbers without a needless ".0".
  std::string ToText() const;
  std::string ToJson(int indent = 0) const;

 private:
  void Write(std::string& out, int indent, int depth) const;

  Kind kind_ = Kind::Null;
  bool bool_ = false;
  double number_ = 0;
  std::string text_;
  std::vector<DumpValue> items_;
  std::vector<std::pair<std::string, DumpValue>> fields_;
};

}  // namespace letterfall::app
