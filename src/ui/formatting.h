// Fitting captions into a width, and the small text formatters of screens and conversations.
#pragma once

#include <string>
#include <string_view>

namespace platform {
class Clip;
}

// defaultSize × min(1, maxSize / characters), rounded (halves up); empty text keeps defaultSize.
int SqueezeFont(const std::string& text, int defaultSize, int maxSize);
// min(1, maxSize / characters); 1 for an empty text.
double SqueezeText(const std::string& text, int maxSize);
// Scales a caption field to maxSize characters and centres it on (offsetX, offsetY) of its
// parent. Fields that are not text fields, and null, are left alone.
void ResizeTextfield(platform::Clip* field, double offsetX, double offsetY, int maxSize);
// Makes `outline` a shadow copy of `source`: same text, format and scale, one unit right and
// down, in `colour` (0xRRGGBB).
void OutlineTextfield(platform::Clip* source, platform::Clip* outline, int colour);

// "1st", "22nd", "13th".
std::string DescribeNumber(int n);
// Two digits for 0..9 ("07"), else the number.
std::string Dig(int n);
// The first and last character (a whole UTF-8 character); "" for an empty text.
std::string FirstLetter(const std::string& text);
std::string LastLetter(const std::string& text);
// The plural of a prop's name: "guitars", "trophies", "crutches", "freeze rays", "coins".
std::string Pluralize(const std::string& word);
// The noun with its article: "an apple", "a thing", "some water".
std::string DescribeA(const std::string& noun);

// The text in lower case (ASCII letters), and with its first letter a capital.
std::string Lower(std::string text);
std::string Capitalised(std::string text);
// Every `key` in `text` becomes `value`; a value that holds the key is not replaced again.
void ReplaceAll(std::string& text, std::string_view key, std::string_view value);
