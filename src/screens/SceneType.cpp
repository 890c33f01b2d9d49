/*
 * Maps a scene value to its fixed name. Undefined and values outside the enum leave the switch and
 * share the last return, so a new scene needs its own case here.
 */
#include "screens/SceneType.h"

namespace letterfall {

std::string SceneTypeName(SceneType type) {
  switch (type) {
    case SceneType::Home:
      return "Home";
    case SceneType::GamePlay:
      return "GamePlay";
    case SceneType::GameComplete:
      return "GameComplete";
    case SceneType::LevelSelect:
      return "LevelSelect";
    case SceneType::ChapterSelect:
      return "ChapterSelect";
    case SceneType::Calendar:
      return "Calendar";
    case SceneType::ClueGamePlay:
      return "ClueGamePlay";
    case SceneType::IAP:
      return "IAP";
    case SceneType::Undefined:
      break;
  }
  return "Undefined";
}

}  // namespace letterfall
