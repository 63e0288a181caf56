/*
 * Shapes text for display: fits captions by character count and builds small pieces of English
 * such as ordinals, plurals and articles. The string helpers work on their arguments alone, while
 * the two field functions change platform text fields in place and do nothing for a null or
 * non-text clip. Fitting turns a character count into a scale of at most 1, which then sets a font
 * size or a field's scale and position. An outline copies that scale and position, so fit the
 * source field before outlining it.
 */
#include "ui/formatting.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string_view>

#include "core/screen_state.h"
#include "core/whole_number.h"
#include "platform/display.h"
#include "platform/text_field.h"

namespace {

// UTF-8 gives the bytes after a character's first the top bits 10, which the mask isolates: "é" is
// 0xC3 0xA9, and only 0xA9 matches.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Characters, not bytes: a caption with an accented letter fits like any other.
int CharacterCount(const std::string& text) {
  int count = 0;
  for (char c : text) {
    if (!IsContinuationByte(c)) ++count;
  }
  return count;
}

bool EndsWith(const std::string& text, char c) { return !text.empty() && text.back() == c; }

bool IsVowel(char c) {
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

}  // namespace

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values other than EOF, and a plain char can be negative
  // from 0x80 up, hence the cast.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Capitalised(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

void ReplaceAll(std::string& text, std::string_view key, std::string_view value) {
  // An empty key matches at any position, so the loop below would never end.
  if (key.empty()) return;
  // The search resumes behind the inserted value: with key "a" and value "aa", "ba" becomes "baa"
  // and the loop stops.
  for (std::size_t at = text.find(key); at != std::string::npos;
       at = text.find(key, at + value.size()))
    text.replace(at, key.size(), value);
}

double SqueezeText(const std::string& text, int maxSize) {
  const int length = CharacterCount(text);
  if (length == 0) return 1;
  return std::min(1.0, static_cast<double>(maxSize) / length);
}

// A defaultSize of 17 for 22 characters with maxSize 11 is 17 × 0.5 = 8.5, which rounds to 9.
int SqueezeFont(const std::string& text, int defaultSize, int maxSize) {
  return ToWhole(RoundHalfUp(defaultSize * SqueezeText(text, maxSize)));
}

void ResizeTextfield(platform::Clip* field, double offsetX, double offsetY, int maxSize) {
  platform::TextField* text = field ? field->AsTextField() : nullptr;
  if (!text) return;
  const double scale = SqueezeText(text->Text(), maxSize);
  text->scaleX = scale;
  text->scaleY = scale;
  // The editor's name box lies on the screen itself; design units make its extra resX/resY
  // scaling 1, so it fits like any caption.
  const double width = text->BoxWidth() > 0 ? text->BoxWidth() : text->TextWidth();
  const double height = text->BoxHeight() > 0 ? text->BoxHeight() : text->TextHeight();
  // The scale shrinks the field from its x, y corner, so half the scaled size, not half the full
  // size, is taken off to centre it.
  text->x = offsetX - width * scale / 2;
  text->y = offsetY - height * scale / 2;
}

void OutlineTextfield(platform::Clip* source, platform::Clip* outline, int colour) {
  platform::TextField* from = source ? source->AsTextField() : nullptr;
  platform::TextField* to = outline ? outline->AsTextField() : nullptr;
  if (!from || !to) return;
  platform::TextFormat format = from->Format();
  format.colour = static_cast<std::uint32_t>(colour) & 0xFFFFFFu;
  if (to->Text() != from->Text()) to->SetText(from->Text());
  to->SetFormat(format);
  if (to->BoxWidth() != from->BoxWidth() || to->BoxHeight() != from->BoxHeight())
    to->SetBox(from->BoxWidth(), from->BoxHeight());
  to->scaleX = from->scaleX;
  to->scaleY = from->scaleY;
  to->x = from->x + scr.resX;
  to->y = from->y + scr.resY;
}

std::string DescribeNumber(int n) {
  const int last = ((n % 10) + 10) % 10;
  std::string suffix = "th";
  // 10 to 20 keep "th" whatever their last digit: 12 gives "12th", while 22 gives "22nd".
  if (n < 10 || n > 20) {
    if (last == 1) suffix = "st";
    if (last == 2) suffix = "nd";
    if (last == 3) suffix = "rd";
  }
  return std::to_string(n) + suffix;
}

std::string Dig(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string FirstLetter(const std::string& text) {
  if (text.empty()) return "";
  std::size_t end = 1;
  while (end < text.size() && IsContinuationByte(text[end])) ++end;
  return text.substr(0, end);
}

std::string LastLetter(const std::string& text) {
  if (text.empty()) return "";
  // Steps back from the last byte to the one that starts its character; start > 0 ends the walk if
  // no such byte is found.
  std::size_t start = text.size() - 1;
  while (start > 0 && IsContinuationByte(text[start])) --start;
  return text.substr(start);
}

std::string Pluralize(const std::string& word) {
  // Later rules overwrite earlier ones, so their order matters: "bag of coins" first stays as it
  // is for its final s, then becomes "coins".
  std::string result = word + "s";
  if (EndsWith(word, 's')) result = word;
  if (EndsWith(word, 'x') || EndsWith(word, 'h')) result = word + "es";
  // A vowel before the y keeps it: "freeze rays", "keys"; only a consonant's y turns to "ies".
  if (EndsWith(word, 'y') && !(word.size() >= 2 && IsVowel(word[word.size() - 2])))
    result = word.substr(0, word.size() - 1) + "ies";
  const std::string lower = Lower(word);
  if (lower == "cash" || lower == "money" || lower == "gold" || lower == "meat") result = word;
  if (lower == "bag of coins") result = "coins";
  return result;
}

std::string DescribeA(const std::string& noun) {
  static constexpr std::array<std::string_view, 9> kUncounted = {
      "meat", "chocolate", "pizza", "water", "beer", "cash", "money", "tissue", "steps"};
  for (std::string_view uncounted : kUncounted) {
    if (noun == uncounted) return "some " + noun;
  }
  // The article goes by the first letter, in either case, not by sound; the empty test keeps
  // noun[0] from being read on an empty noun.
  const bool vowel = !noun.empty() && IsVowel(noun[0]);
  return (vowel ? "an " : "a ") + noun;
}
