#pragma once
// The player's standing choices the screens adapt to: whether the clue mode
// is shown (the clue play screen, dictionary and bottom height) and whether
// the advert removal was bought. Implemented by the composition root from
// the clue switch and the advert client.
namespace letterfall {

class PlayModes {
 public:
  virtual ~PlayModes() = default;
  virtual bool ClueMode() const = 0;
  virtual bool AdRemoved() const = 0;
};

// Modes that answer what they are told (tools and tests).
struct FixedPlayModes final : PlayModes {
  bool clue = false;
  bool adRemoved = false;
  bool ClueMode() const override { return clue; }
  bool AdRemoved() const override { return adRemoved; }
};

}  // namespace letterfall
