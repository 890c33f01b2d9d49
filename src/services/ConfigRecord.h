#pragma once
// Holds the configuration record in force and adopts new texts: a fresh
// download, else the online copy saved by an earlier run
// ("ws_config_online.json" in the data folder), else the built-in default
// ("Data/ws_config"). Every text passes the same checks before it is adopted
// (Check: it parses, has "Update", and its coin amounts are usable); a saved
// copy that fails them is moved aside ("ws_config_online.json.damaged-<time>")
// and the built-in default is used. A plain owner until the start-up
// controller takes it over.
#include <filesystem>
#include <optional>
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
  // Adopts `json` when it passes Check, else the previous record stays; an
  // empty `json` adopts the saved online copy, or the built-in default when
  // there is none or it fails Check. Sets Ready either way. Returns whether
  // the text was adopted.
  bool UpdateAppEditor(std::string_view json);

  // The parsed record when `text` is a usable configuration; else nothing,
  // with the reason (for the log) in *reason.
  static std::optional<ConfigClass> Check(std::string_view text, std::string_view document,
                                          std::string* reason);

 private:
  bool AdoptStoredOrBuiltIn();
  void MoveOnlineCopyAside(const std::string& reason) const;

  const engine::Resources& resources_;
  std::filesystem::path dataDir_;
  ConfigClass config_;
  bool ready_ = false;
};

}  // namespace letterfall
