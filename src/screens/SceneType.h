#pragma once
// The screens of the game; the value indexes the screen roots and the table
// of screen buttons shown per screen.
#include <string>

namespace letterfall {

enum class SceneType : int {
  Home = 0,
  GamePlay = 1,
  GameComplete = 2,
  LevelSelect = 3,
  ChapterSelect = 4,
  Calendar = 5,
  ClueGamePlay = 6,
  IAP = 7,
  Undefined = 8,
};

constexpr int kSceneTypeCount = 9;

inline bool IsGamePlayScene(SceneType type) {
  return type == SceneType::GamePlay || type == SceneType::ClueGamePlay;
}

// "Home", "GamePlay", ... (the names `dump` reports).
std::string SceneTypeName(SceneType type);

}  // namespace letterfall
