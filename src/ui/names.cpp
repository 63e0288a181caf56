#include "ui/names.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "characters/character_record.h"
#include "core/random.h"
#include "platform/log.h"
#include "ui/name_tables.h"

namespace {

struct GenderedWord {
  std::string_view masculine;
  std::string_view feminine;
};

// In the order they are switched; each switch works on the result of the one before.
constexpr std::array<GenderedWord, 7> kGenderedWords = {{
    {"Male", "Female"},
    {"Man", "Woman"},
    {"Boy", "Girl"},
    {"King", "Queen"},
    {"Prince", "Princess"},
    {"Mister", "Miss"},
    {"Guy", "Gal"},
}};

bool IsFemale(double gender) { return gender == 1; }

// Letters, digits and every byte of a multi-byte character belong to a word; anything else
// (space, hyphen, apostrophe) ends it.
bool IsWordByte(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u >= 0x80;
}

// Where word first stands on its own in name. Matching inside longer words would garble them
// ("Manta" into "Womanta") and switch words already switched ("Princess" into "Princessss").
std::size_t FindWholeWord(const std::string& name, std::string_view word) {
  for (std::size_t at = name.find(word); at != std::string::npos; at = name.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    const bool startsWord = at == 0 || !IsWordByte(name[at - 1]);
    const bool endsWord = end == name.size() || !IsWordByte(name[end]);
    if (startsWord && endsWord) return at;
  }
  return std::string::npos;
}

template <std::size_t N>
std::string DrawRow(const std::array<std::string_view, N>& table) {
  return std::string(table[static_cast<std::size_t>(Rnd(0, static_cast<double>(N) - 1))]);
}

// The character holding name as civilian or super name, 0 when it is free. Row 0 is scratch.
int NameHolder(const std::string& name) {
  for (int c = 1; c <= no_chars; ++c) {
    const auto& names = roster.charName[static_cast<std::size_t>(c)];
    if (names[kCivilian] == name || names[kSuper] == name) return c;
  }
  return 0;
}

std::string DrawCivilianName(double gender) {
  std::string first = IsFemale(gender) ? DrawRow(textFemaleName) : DrawRow(textFirstName);
  return first + " " + DrawRow(textSurname);
}

// Each draw is its own statement: the order of the random draws is part of a seeded run.
std::string DrawSuperName(double gender, const std::string& civilianName) {
  std::string name;
  switch (Rnd(0, 4)) {
    case 0:  // someone else's, which only comes free once its gendered words switch
      name = roster.charName[static_cast<std::size_t>(Rnd(1, no_chars))][kSuper];
      break;
    case 1:
      name = DrawRow(textSuperName);
      break;
    case 2: {
      name = DrawRow(textAdjective);
      const int detail = Rnd(0, 1);
      name += " " + ShortName(civilianName, detail);
      break;
    }
    case 3: {
      name = DrawRow(textAdjective);
      name += " " + DrawRow(textNoun);
      break;
    }
    default: {
      name = DrawRow(textAdjective);
      const bool young = Rnd(1, 2) == 1;
      if (IsFemale(gender))
        name += young ? " Girl" : " Woman";
      else
        name += young ? " Boy" : " Man";
      break;
    }
  }
  return ConformNameToGender(name, gender);
}

}  // namespace

std::string GenerateName(int char_, int coz) { return GenerateName(char_, coz, kNameDrawLimit); }

std::string GenerateName(int char_, int coz, int drawLimit) {
  // A bad row still gets a usable unique name: male, with no civilian name to borrow from.
  const bool valid = ValidCharacterRow(char_, "GenerateName");
  const double gender = valid ? roster.charGender[static_cast<std::size_t>(char_)] : 0;
  const std::string civilianName =
      valid ? roster.charName[static_cast<std::size_t>(char_)][kCivilian] : std::string();

  std::string name;
  const int draws = std::max(drawLimit, 1);
  for (int draw = 0; draw < draws; ++draw) {
    name = coz == kSuper ? DrawSuperName(gender, civilianName) : DrawCivilianName(gender);
    const int holder = NameHolder(name);
    if (holder == 0) return name;
    platform::Log("'" + name + "' is a duplicate name of char" + std::to_string(holder));
  }

  // At most 2 * no_chars names are taken, so a free number turns up within that many tries.
  for (int number = 2;; ++number) {
    const std::string numbered = name + " " + std::to_string(number);
    if (NameHolder(numbered) == 0) {
      platform::LogError("GenerateName: no free name for char " + std::to_string(char_) + " in " +
                         std::to_string(draws) + " draws; using '" + numbered + "'");
      return numbered;
    }
  }
}

std::string ConformNameToGender(const std::string& currentName, double gender) {
  const bool female = IsFemale(gender);
  std::string name = currentName;
  for (const GenderedWord& word : kGenderedWords) {
    const std::string_view from = female ? word.masculine : word.feminine;
    const std::string_view to = female ? word.feminine : word.masculine;
    const std::size_t at = FindWholeWord(name, from);
    if (at != std::string::npos) name.replace(at, from.size(), to);
  }
  return name;
}

std::string ShortName(const std::string& namer, int detail) {
  const std::size_t firstSpace = namer.find(' ');
  if (firstSpace == std::string::npos) return namer;
  const std::string first = namer.substr(0, firstSpace);
  std::string lowered = first;
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  });
  if (detail > 0 || lowered == "the") return namer.substr(namer.rfind(' ') + 1);
  return first;
}
