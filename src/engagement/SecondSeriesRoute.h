#pragma once
// SecondSeriesRoute: where the finished-series guide's button leads. The
// second series of the first chapter becomes the current one and its level
// list opens; when the first chapter has a single series (or there are no
// chapters) the current series stays and the level list opens all the same.
// Plain object; the holder and the scene manager outlive it.
namespace letterfall {

class ApplicationSceneManager;
class GameInfoHolder;

class SecondSeriesRoute {
 public:
  SecondSeriesRoute(GameInfoHolder& holder, ApplicationSceneManager& scenes)
      : holder_(holder), scenes_(scenes) {}

  void Go();

 private:
  GameInfoHolder& holder_;
  ApplicationSceneManager& scenes_;
};

}  // namespace letterfall
