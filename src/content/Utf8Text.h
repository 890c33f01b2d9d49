#pragma once
// Upper and lower case of UTF-8 words in the game's alphabets (Latin with its
// accented letters, Cyrillic); other characters pass through unchanged.
// Words are compared in upper case; meanings are keyed in lower case.
#include <string>
#include <string_view>
#include <vector>

namespace letterfall {

std::string ToUpperUtf8(std::string_view text);
std::string ToLowerUtf8(std::string_view text);
// The characters (code points) of a UTF-8 text, each as its own UTF-8 text;
// an invalid byte stands for itself.
std::vector<std::string> SplitCharacters(std::string_view text);

}  // namespace letterfall
