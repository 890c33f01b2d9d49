/*
 * Builds one flat table of text values from layered JSON files and answers typed lookups on it.
 * Load overlays the resources file, then the data folder's file, then the environment variable, so
 * later sources win. Overlay parses a document and Flatten writes its leaves under dotted keys;
 * the getters convert the stored text on each call and fall back to the caller's default.
 */
#include "engine/Settings.h"

#include <simdjson.h>

#include <cstdlib>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

namespace {

// Recurses through objects and stores a value at each leaf. Arrays are not split up: [1, 2] under
// "a" becomes the text "[1,2]" at key "a".
void Flatten(simdjson::dom::element element, const std::string& prefix,
             std::map<std::string, std::string, std::less<>>& out) {
  using simdjson::dom::element_type;
  switch (element.type()) {
    case element_type::OBJECT: {
      // Keep the object in a named variable: iterating the temporary result
      // would leave the loop reading a destroyed value.
      simdjson::dom::object object;
      if (element.get_object().get(object) != simdjson::SUCCESS) break;
      for (auto field : object) {
        std::string key =
            prefix.empty() ? std::string(field.key) : prefix + "." + std::string(field.key);
        Flatten(field.value, key, out);
      }
      break;
    }
    case element_type::STRING:
      out[prefix] = std::string(element.get_string().value_unsafe());
      break;
    case element_type::BOOL:
      out[prefix] = element.get_bool().value_unsafe() ? "true" : "false";
      break;
    case element_type::NULL_VALUE:
      // A null removes the value an earlier file gave this exact key, so lookups return the
      // default again. Dotted keys beneath it stay.
      out.erase(prefix);
      break;
    case element_type::ARRAY:
      out[prefix] = simdjson::minify(element);
      break;
    default:  // numbers
      out[prefix] = simdjson::minify(element);
      break;
  }
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& resourcesRoot,
                        const std::filesystem::path& dataDir) {
  Settings settings;
  for (const auto& path : {resourcesRoot / "settings.json", dataDir / "settings.json"}) {
    auto text = ReadFileText(path);
    if (!text) continue;
    if (!settings.Overlay(*text))
      LogError("settings file is not a JSON object, ignored: " + path.filename().string() + " in " +
               path.parent_path().filename().string());
  }
  // Applied after both files so that it wins. Other values of the variable leave the files'
  // setting as it is.
  if (const char* standIns = std::getenv("LETTERFALL_STAND_INS")) {
    const std::string_view asked(standIns);
    if (asked == "on" || asked == "1" || asked == "true") settings.Set("stand_ins", "true");
  }
  return settings;
}

bool Settings::Overlay(std::string_view json) {
  // The parser owns the document that root refers to, so it must live until Flatten has copied the
  // values into strings.
  simdjson::dom::parser parser;
  simdjson::padded_string padded(json);
  simdjson::dom::element root;
  if (parser.parse(padded).get(root) != simdjson::SUCCESS) return false;
  // Without this check a bare value such as 5 would be stored under the empty key.
  if (root.type() != simdjson::dom::element_type::OBJECT) return false;
  Flatten(root, "", values_);
  return true;
}

bool Settings::Has(std::string_view key) const { return values_.find(key) != values_.end(); }

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string(defaultValue) : it->second;
}

double Settings::GetNumber(std::string_view key, double defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  char* end = nullptr;
  double v = std::strtod(it->second.c_str(), &end);
  // The text must be a number to its last character: "12px" and an empty string both give the
  // default.
  return (end && *end == '\0' && end != it->second.c_str()) ? v : defaultValue;
}

bool Settings::GetBool(std::string_view key, bool defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (it->second == "true" || it->second == "1") return true;
  if (it->second == "false" || it->second == "0") return false;
  return defaultValue;
}

void Settings::Set(std::string_view key, std::string_view value) {
  values_[std::string(key)] = std::string(value);
}

}  // namespace engine
