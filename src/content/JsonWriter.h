#pragma once
// A small streaming JSON writer for what the game and its tools write: keys
// in the order given, strings escaped (quotes, backslashes, control
// characters), UTF-8 passed through unchanged. The caller keeps the nesting right.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace letterfall {

class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  JsonWriter& Key(std::string_view key);
  JsonWriter& String(std::string_view value);
  JsonWriter& Int(int64_t value);
  JsonWriter& Number(double value);
  JsonWriter& Bool(bool value);

  // Key and value in one call.
  JsonWriter& Field(std::string_view key, std::string_view value) { return Key(key).String(value); }
  JsonWriter& Field(std::string_view key, const char* value) { return Key(key).String(value); }
  JsonWriter& Field(std::string_view key, int value) { return Key(key).Int(value); }
  JsonWriter& Field(std::string_view key, int64_t value) { return Key(key).Int(value); }

  const std::string& Text() const { return out_; }
  std::string Take() { return std::move(out_); }

  static void AppendEscaped(std::string& out, std::string_view text);

 private:
  void BeforeValue();

  std::string out_;
  // Per open container: whether a value has been written (a comma is due).
  std::vector<bool> hasValue_;
  bool afterKey_ = false;
};

}  // namespace letterfall
