#pragma once
// Holds the configuration record in force and adopts new texts: a fresh
// download, else the online copy saved by an earlier run
// ("ws_config_online.json" in the data folder), else the built-in default
// ("Data/ws_config"). A plain owner until the start-up controller takes it over.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Resources.h"
#include "services/ConfigClass.h"

namespace letterfall {

class ConfigRecord {
 public:
  static constexpr std::string_view kOnlineFile = "ws_config_online.json";
  static constexpr std::string_view kBuiltInResource = "Data/ws_config";

  ConfigRecord(const engine::Resources& resources, std::filesystem::path dataDir);

  const ConfigClass& config() const { return config_; }
  // False until the first text has been adopted; never false again.
  bool Ready() const { return ready_; }

  // The online copy if its file exists, else the built-in default ("" if neither).
  std::string getJsonString() const;
  // Adopts `json` (empty: getJsonString()) when it parses and has an "Update"
  // object; otherwise the previous record stays. Sets Ready either way.
  // Returns whether the text was adopted.
  bool UpdateAppEditor(std::string_view json);

 private:
  const engine::Resources& resources_;
  std::filesystem::path dataDir_;
  ConfigClass config_;
  bool ready_ = false;
};

}  // namespace letterfall
