#pragma once
// The persistent key-value store the game keeps all progress in: integer,
// float and text values under string keys, a presence test and deletes.
// Reading a key with another kind than it was stored with gives the caller's
// default, as the mobile platform store does. Every setter is durable when it
// returns (see SqliteStore).
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class ValueKind { Int, Float, Text };

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
};

}  // namespace engine
