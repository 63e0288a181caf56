// The words of the war's later conversations: the gang-up, defections and desertions, what is
// said after each elimination and at a war's end, the defeat reports, the refused exits and the
// awakening of new powers. Each promo's lines are kept by topic (a page, a thread, an answer or
// a reply, as its script in storylines/war_dialogue.h numbers them) and by voice.
//
// Lines may name the roles: {1} the addressee, {2} the speaker, {3} the third party (each as the
// other side calls it), {1 civilian} and {1 super} the addressee's civilian and super names,
// {civilian} and {super} the speaker's; {place} the district as a sentence says it, {mapname}
// its name in lower case, {report} the battle's district of a report and {reportname} its name;
// {N} a side's fighters still standing, {P} a side's share of the city; {trigger} a power's name
// and {powerkey} the control that uses it; {size}, {power}, {defence} and {speed} how the super
// identity compares with the civilian one.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The voice of a line: a villain's, a hero's or an independent's, by the team the script
// names; kAny serves every voice a topic has no own line for.
enum class TalkVoice { kAny, kHero, kVillain, kFree };

struct WarTalkLine {
  int id = 0;     // the promo
  int topic = 0;  // the page, thread, answer or reply, as the promo's script numbers them
  TalkVoice voice = TalkVoice::kAny;
  const char* lineA = "";
  const char* lineB = "";  // for a question: the second answer
};

// The voices a topic is asked for in: one for all, the villain and the hero voice (by a
// thread's sign or a side), or each team's.
enum class TalkVoices { kOne, kSigned, kTeams };

// Which voices a promo's topic must have words in, and whether it is a question's answers: both
// in one entry, or (asked for by team) one answer alone.
struct WarTalkNeed {
  int id = 0;
  int topic = 0;
  TalkVoices voices = TalkVoices::kOne;
  bool answers = false;
};

// The voice of a team: 1 heroes, 2 villains, anything else independent.
TalkVoice VoiceOfTeam(int team);
// The line for a promo's topic in a voice, or the kAny line; null when it has none.
const WarTalkLine* FindWarTalk(int id, int topic, TalkVoice voice);
// Every line, and every topic the scripts ask for, for the data check.
std::span<const WarTalkLine> WarTalkLines();
std::span<const WarTalkNeed> WarTalkNeeds();
// What is wrong with the table: a topic without words in a voice, an unknown name in braces,
// a line too long for the bubble.
std::vector<std::string> WarTalkProblems();
// The width a line takes in the bubble, each name counted at a long name's length; 0 when a
// brace names nothing known.
std::size_t WarTalkWidth(std::string_view line);

// A name a line may fill in, and the letters it is counted at.
struct LineFill {
  std::string_view key;
  std::size_t width;
};
// The line's width with each of the fills at its width, 0 when a brace names none of them.
std::size_t FilledWidth(std::string_view line, std::span<const LineFill> fills);
