#pragma once
// The small button interfaces a screen's state machine may implement; the
// top-level view controller hands taps of the screen buttons to the state
// machine of the presented screen through them and ignores a tap the screen
// does not implement.
namespace letterfall {

class IBack {
 public:
  virtual ~IBack() = default;
  virtual void OnBackBtnTap() = 0;
};

class IInvite {
 public:
  virtual ~IInvite() = default;
  virtual void OnInviteBtnTap() = 0;
};

class IShuffle {
 public:
  virtual ~IShuffle() = default;
  virtual void OnShuffleBtnTap() = 0;
};

class IHint {
 public:
  virtual ~IHint() = default;
  virtual void OnHintBtnTap() = 0;
};

class IDic {
 public:
  virtual ~IDic() = default;
  virtual void OnDictionaryBtnTap() = 0;
};

class IBonusWords {
 public:
  virtual ~IBonusWords() = default;
  virtual void OnBonusWordBtnTap() = 0;
};

}  // namespace letterfall
