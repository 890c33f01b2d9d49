/*
 * Holds a tree of values in which kind_ decides which one of the data members counts. Callers grow
 * it through operator[] and Push, which turn a value of another kind into the container they need,
 * and read it back with Find, which takes one path part per recursion. Write and ToText lean on
 * each other: Write hands numbers, booleans and null to ToText, and ToText hands arrays and
 * objects to ToJson, so the recursion ends at the plain values.
 */
#include "app/tools/DumpValue.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "content/JsonWriter.h"

namespace letterfall::app {

DumpValue DumpValue::ArrayOf(const std::vector<std::string>& items) {
  DumpValue array = Array();
  for (const std::string& item : items) array.Push(item);
  return array;
}

// The reference points into fields_, so adding another key to the same object can move the storage
// and leave it dangling. A value of another kind loses its contents here.
DumpValue& DumpValue::operator[](const std::string& key) {
  if (kind_ != Kind::Object) {
    *this = Object();
  }
  for (auto& [name, value] : fields_)
    if (name == key) return value;
  fields_.emplace_back(key, DumpValue());
  return fields_.back().second;
}

void DumpValue::Push(DumpValue item) {
  if (kind_ != Kind::Array) *this = Array();
  items_.push_back(std::move(item));
}

bool DumpValue::Has(const std::string& key) const {
  for (const auto& [name, value] : fields_)
    if (name == key) return true;
  return false;
}

size_t DumpValue::Size() const {
  return kind_ == Kind::Array ? items_.size() : kind_ == Kind::Object ? fields_.size() : 0;
}

std::optional<DumpValue> DumpValue::Find(std::string_view path) const {
  if (path.empty()) return *this;
  size_t dot = path.find('.');
  std::string part(path.substr(0, dot));
  // For "tray.0" the part is "tray" and the rest "0"; the next call gets "0" with an empty rest,
  // and the call after that returns the item itself.
  std::string_view rest = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  const DumpValue* next = nullptr;
  if (kind_ == Kind::Object) {
    for (const auto& [name, value] : fields_)
      if (name == part) next = &value;
  } else if (kind_ == Kind::Array && !part.empty() &&
             part.find_first_not_of("0123456789") == std::string::npos) {
    size_t index = std::strtoul(part.c_str(), nullptr, 10);
    if (index < items_.size()) next = &items_[index];
  }
  // "length" is tried after the real children, so an object field of that name wins. For a text it
  // counts bytes, not letters.
  if (!next) {
    if (part == "length" && rest.empty() && (kind_ == Kind::Array || kind_ == Kind::Object))
      return DumpValue(static_cast<double>(Size()));
    if (part == "length" && rest.empty() && kind_ == Kind::Text)
      return DumpValue(static_cast<double>(text_.size()));
    return std::nullopt;
  }
  return next->Find(rest);
}

std::string DumpValue::ToText() const {
  switch (kind_) {
    case Kind::Null:
      return "null";
    case Kind::Bool:
      return bool_ ? "true" : "false";
    case Kind::Number: {
      // 3.0 becomes "3", while 2.5 goes on to the %.6g below. The upper bound also keeps the cast
      // within the range of long long.
      if (std::isfinite(number_) && number_ == std::floor(number_) && std::abs(number_) < 1e15)
        return std::to_string(static_cast<long long>(number_));
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%.6g", number_);
      return buffer;
    }
    case Kind::Text:
      return text_;
    default:
      return ToJson();
  }
}

void DumpValue::Write(std::string& out, int indent, int depth) const {
  auto newline = [&](int level) {
    if (indent <= 0) return;
    out += '\n';
    out.append(static_cast<size_t>(indent * level), ' ');
  };
  switch (kind_) {
    case Kind::Text:
      JsonWriter::AppendEscaped(out, text_);
      return;
    case Kind::Array: {
      out += '[';
      for (size_t i = 0; i < items_.size(); ++i) {
        if (i) out += ',';
        newline(depth + 1);
        items_[i].Write(out, indent, depth + 1);
      }
      // An empty array skips this break and stays "[]" on one line.
      if (!items_.empty()) newline(depth);
      out += ']';
      return;
    }
    case Kind::Object: {
      out += '{';
      for (size_t i = 0; i < fields_.size(); ++i) {
        if (i) out += ',';
        newline(depth + 1);
        JsonWriter::AppendEscaped(out, fields_[i].first);
        out += indent > 0 ? ": " : ":";
        fields_[i].second.Write(out, indent, depth + 1);
      }
      if (!fields_.empty()) newline(depth);
      out += '}';
      return;
    }
    case Kind::Number:
      // JSON has no infinities or NaN.
      out += std::isfinite(number_) ? ToText() : "null";
      return;
    default:
      out += ToText();
  }
}

std::string DumpValue::ToJson(int indent) const {
  std::string out;
  Write(out, indent, 0);
  return out;
}

}  // namespace letterfall::app
