#pragma once
// A translated label: puts the text of (File, Key) of the current language
// into its label when it starts and again after every language change,
// keeping the label's own text as the fallback. The label is reached through
// two small callbacks so the text follows whatever node shows it. Holds its
// subscription, so it is never called after it is destroyed.
#include <functional>
#include <string>

#include "content/LanguageService.h"

namespace letterfall {

class LanguageText {
 public:
  struct Label {
    std::function<std::string()> text;
    std::function<void(const std::string&)> setText;
  };

  LanguageText(LanguageService& service, std::string file, std::string key, bool isToUpper,
               Label label);

  // Applies the text now and follows every later language change.
  void Start();
  // Puts the current text into the label (the label's text is the fallback).
  void Apply();

  const std::string& File() const { return file_; }
  const std::string& Key() const { return key_; }

 private:
  LanguageService& service_;
  std::string file_;
  std::string key_;
  bool isToUpper_;
  Label label_;
  engine::Connection subscription_;
};

}  // namespace letterfall
