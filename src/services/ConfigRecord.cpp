/*
 * Chooses the configuration text and replaces the record in force only after a complete parse, so
 * a refused text leaves the earlier record whole.
 */
#include "services/ConfigRecord.h"

#include "content/JsonFields.h"
#include "engine/Log.h"

namespace letterfall {

ConfigRecord::ConfigRecord(const engine::Resources& resources, std::filesystem::path dataDir)
    : resources_(resources), dataDir_(std::move(dataDir)) {}

std::string ConfigRecord::getJsonString() const {
  std::error_code ec;
  auto online = dataDir_ / std::string(kOnlineFile);
  // The error_code form reports a file system failure as false instead of throwing. A file that
  // exists but cannot be read also falls through to the built-in text.
  if (std::filesystem::is_regular_file(online, ec)) {
    if (auto text = engine::ReadFileText(online)) return *text;
  }
  return resources_.ReadText(kBuiltInResource, ".json").value_or(std::string());
}

bool ConfigRecord::UpdateAppEditor(std::string_view json) {
  std::string text = json.empty() ? getJsonString() : std::string(json);
  bool adopted = false;
  try {
    ConfigClass parsed = ConfigClass::Parse(text);
    if (parsed.Update) {
      config_ = std::move(parsed);
      adopted = true;
    } else {
      engine::LogWarning("configuration without \"Update\" not adopted");
    }
  } catch (const JsonFormatError& error) {
    engine::LogError(std::string("configuration refused: ") + error.what());
  }
  ready_ = true;
  return adopted;
}

}  // namespace letterfall
