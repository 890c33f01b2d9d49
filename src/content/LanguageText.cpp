/*
 * Puts the text found for a file and key into a label, once at Start and again on each language
 * change event.
 */
#include "content/LanguageText.h"

#include "content/Utf8Text.h"

namespace letterfall {

LanguageText::LanguageText(LanguageService& service, std::string file, std::string key,
                           bool isToUpper, Label label)
    : service_(service),
      file_(std::move(file)),
      key_(std::move(key)),
      isToUpper_(isToUpper),
      label_(std::move(label)) {}

void LanguageText::Start() {
  Apply();
  // The handler captures this object's address, so the object must stay in place once started.
  subscription_ = service_.ChangeLanguageEvent().Connect([this] { Apply(); });
}

void LanguageText::Apply() {
  std::string current = label_.text ? label_.text() : std::string();
  std::string text = service_.GetFromFile(file_, key_, current);
  if (isToUpper_) text = ToUpperUtf8(text);
  if (label_.setText) label_.setText(text);
}

}  // namespace letterfall
