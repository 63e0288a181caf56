// The mission talks: the briefings that hand a mission out, the threat that starts a rescue,
// the reminder, the hand-overs the success tests start, the reproaches after a failure and the
// thanks with their rewards. The words are one table read by one runner; what each talk does
// to the world is told beside it.
//
// Lines may name: {1} the addressee and {2} the speaker as they call each other; {client},
// {target} (in the identity it wears) and {victim} (the talk's subject); {he}, {him}, {his} the
// client's words; {targetplace} where the target was when the mission began, {targetnow}
// where it is now, {goal} the mission's place, {district} its bare name and {ruler} its ruler,
// {lost} the mission's second place; {prop} and {a prop} the mission's prop type, {item} its
// item, {gift} the prop changing hands; {power} the client's power.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// When a line is the one said: the first row of its page whose condition holds.
enum class MissionIf {
  kAlways,
  kFond,          // the speaker likes the addressee as it is dressed (above 0)
  kDislikes,      // below 0
  kLoves,         // lover, 11 and above
  kRivalSides,    // both on teams, different ones
  kBothVillains,  // speaker and addressee
  kBothHeroes,
  kVillainClient,  // the client's team as the talk began
  kHeroUser,       // the user's team as the talk began
  kVillainTarget,
  kHeroTargetNoHeroClient,
  kTargetCivilian,  // the target wears its civilian identity
  kUserAtGoal,      // the user is in the mission's place
  kAfterMeeting,    // the last mission was a meeting
  kTargetLover,     // the user's lover, partner
  kTargetPartner,
  kJumper,  // the client jumps rather than flies
  kType,    // the running mission is of type `value`
};

struct MissionLine {
  int id = 0;      // the promo; 501 holds the opening page the briefings share
  int answer = 0;  // 0 the talk, 1 the reply to the first answer, -1 to the second
  int page = 1;
  int role = 2;     // 2 the speaker says it, 1 the addressee
  int eyes = 3;     // 1 angry, 2 neutral, 3 happy
  int gesture = 0;  // 0 a random gesture, else a pose or negative taunt row
  MissionIf when = MissionIf::kAlways;
  int value = 0;
  const char* lineA = "";
  const char* lineB = "";
};

struct MissionQuestion {
  int id = 0;
  MissionIf when = MissionIf::kAlways;
  const char* optionA = "";
  const char* optionB = "";
};

// The family's runner: false for an id it has no talk for.
bool MissionPromos();
// Every line and question, for the data check.
std::span<const MissionLine> MissionLines();
std::span<const MissionQuestion> MissionQuestions();
// The ids the game starts in this family.
std::span<const int> MissionPromoIds();
// True for a name in braces the mission lines fill.
bool IsMissionFill(std::string_view key);
// What is wrong with the table: a started talk without words, a page missing, a question
// without answers or replies.
std::vector<std::string> MissionLineProblems();
