/*
 * Plays the talks around missions, from briefing and reminder to hand-over, blame and reward, one
 * step per call of MissionPromos. The shared promo state holds the id, stage, page and tick; from
 * these the code picks the first table row whose condition holds, fills in its names, shows it and
 * applies the page's effects. When the pages run out, the talk turns to its question if it has
 * one; otherwise the closing effects are applied and the id is cleared. Set-up has to run before
 * the first line, because later steps read what it stored. A separate check reads the tables for
 * gaps and overlong lines.
 */
#include "conversations/promo_scripts_missions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <string>

#include "animation/animation_frame.h"
#include "bodies/condition.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "characters/roster_queries.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "objects/item_types.h"
#include "objects/prop_handling.h"
#include "objects/prop_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"
#include "objects/stocks.h"
#include "platform/log.h"
#include "storylines/missions.h"
#include "storylines/relationships.h"
#include "ui/formatting.h"
#include "ui/labels.h"
#include "world/city_map.h"
#include "world/locations.h"

namespace {

using enum MissionIf;

constexpr int kOpening = 501;  // the briefings' shared first page
constexpr int kAngry = 1, kNeutral = 2, kHappy = 3;
// Effects tied to this tick happen while the line is already on screen, so the user sees a prop
// change hands or a mood turn during the words that explain it.
constexpr int kMidPage = 50;
constexpr int kStand = 0, kWalk = 10, kSetDown = 33, kGive = 45;  // AnimIds
constexpr int kFetchPropAgenda = 4, kWander = 0;                  // AgendaCode

// A row reads: id, answer (0 talk, 1 first option, -1 second), page, speaking role, eyes, gesture,
// condition, its value, two lines. The first row that holds wins, so narrow conditions stand above
// kAlways. In 517 kLoves must precede kFond, which lovers also satisfy, and in 540 kUserAtGoal
// must precede type 16, or a user already defending would be told to go back. Most briefings start
// at page 2 because page 1 comes from the shared opening.
constexpr MissionLine kLines[] = {
    // The briefings' opening: the first that holds.
    {kOpening, 0, 1, 2, kHappy, 0, kFond, 0, "{1}, you're a good friend of mine,",
     "so I know I can ask you a favour."},
    {kOpening, 0, 1, 2, kAngry, 0, kDislikes, 0, "I know we don't get along, {1},",
     "but do me a favour and I'll forgive you."},
    {kOpening, 0, 1, 2, kAngry, 0, kRivalSides, 0, "We're not on the same side, {1},",
     "but a favour could change all that."},
    {kOpening, 0, 1, 2, kAngry, 0, kBothVillains, 0, "Time to prove your worth, {1}.",
     "I've got a job for you."},
    {kOpening, 0, 1, 2, kHappy, 0, kBothHeroes, 0, "{1}, the greater good needs you.",
     "Will you do me a favour?"},
    {kOpening, 0, 1, 2, kHappy, 0, kAlways, 0, "Hey, {1}. Could you do", "me a favour?"},
    // Defeat the target.
    {506, 0, 2, 2, kAngry, -5, kVillainTarget, 0, "{target} is a menace who needs a lesson.",
     "They're spoiling {targetplace} for all of us."},
    {506, 0, 2, 2, kAngry, -5, kHeroTargetNoHeroClient, 0,
     "{target} is a do-gooder who needs a lesson.",
     "They're spoiling {targetplace} for all of us."},
    {506, 0, 2, 2, kAngry, -5, kAlways, 0, "{target} is a creep who needs a lesson.",
     "They're spoiling {targetplace} for all of us."},
    {506, 0, 3, 2, kAngry, -5, kAlways, 0, "Beat {target} so badly",
     "that nobody has to see them again."},
    // Find the target.
    {507, 0, 2, 2, kHappy, 0, kAlways, 0, "Find the one they call \"{target}\".",
     "They should be around {targetplace}."},
    {507, 0, 3, 2, kHappy, -8, kAlways, 0, "Track them down soon,",
     "and I'll make it worth your while."},
    // Give this prop, or one of a type, to the target.
    {508, 0, 2, 2, kHappy, -12, kAlways, 0, "Make sure {target} gets this {prop}",
     "before it's too late."},
    {508, 0, 3, 2, kHappy, 0, kAlways, 0, "{target} is in {targetplace}",
     "and will know what it's for."},
    {509, 0, 2, 2, kHappy, -12, kAlways, 0, "Make sure {target} gets {a prop}",
     "before it's too late."},
    {509, 0, 3, 2, kHappy, 0, kAlways, 0, "{target} is in {targetplace}",
     "and will know what it's for."},
    // Take this prop, or move this item, to a place.
    {510, 0, 2, 2, kHappy, -12, kAlways, 0, "Make sure this {prop} reaches", "{goal} in time."},
    {511, 0, 2, 2, kHappy, -12, kAlways, 0, "Move this {item} to {goal}", "as soon as you can."},
    // Bring the client a prop of a type.
    {512, 0, 2, 2, kHappy, -16, kAlways, 0, "Bring me {a prop} in time.",
     "It would help me greatly."},
    // Learn the target's secret.
    {513, 0, 2, 2, kNeutral, 0, kTargetCivilian, 0, "Knowledge is power. {target} has powers,",
     "but we don't know which super it is."},
    {513, 0, 2, 2, kNeutral, 0, kAlways, 0, "Knowledge is power. We need to know",
     "who is behind \"{target}\"."},
    {513, 0, 3, 2, kHappy, 0, kAlways, 0, "Find out soon,", "before the trail goes cold."},
    // Dig a tunnel.
    {514, 0, 2, 2, kHappy, -12, kAlways, 0, "Dig a tunnel in {goal}", "while there's still time."},
    // Take a district.
    {515, 0, 2, 2, kAngry, -5, kAlways, 0, "{district} is ruled by {ruler}.",
     "We need you to take it, and soon."},
    // Defend a district.
    {516, 0, 2, 2, kHappy, -12, kUserAtGoal, 0, "We're barely holding {goal}.",
     "Defend it until the coast is clear."},
    {516, 0, 2, 2, kHappy, -12, kAlways, 0, "We're barely holding {goal}.",
     "Get there and defend it till it's clear."},
    // Meet the client.
    {517, 0, 1, 2, kHappy, -12, kLoves, 0, "Meet me at {goal} in a few minutes,",
     "and we can spend more time together."},
    {517, 0, 1, 2, kHappy, -12, kFond, 0, "Meet me at {goal} in a few minutes,",
     "and we can hang out for a while."},
    {517, 0, 1, 2, kHappy, -12, kAlways, 0, "Meet me at {goal} in a few minutes.",
     "It'll be worth your while."},
    // The rescue threat.
    {518, 0, 1, 2, kAngry, -8, kAlways, 0, "The best way to hurt you, {1},",
     "is to hurt the ones you care about."},
    {518, 0, 2, 2, kAngry, -12, kTargetLover, 0, "Find your beloved {target}",
     "before they die of what I did to them."},
    {518, 0, 2, 2, kAngry, -12, kTargetPartner, 0, "Find your partner {target}",
     "before they die of what I did to them."},
    {518, 0, 2, 2, kAngry, -12, kAlways, 0, "Find your friend {target}",
     "before they die of what I did to them."},
    // The reminder, by the running mission's type.
    {540, 0, 1, 2, kNeutral, 0, kType, 6, "Don't forget: beat {target}.",
     "They're in {targetnow}."},
    {540, 0, 1, 2, kNeutral, 0, kType, 7, "Don't forget: find {target}.",
     "They should be around {targetplace}."},
    {540, 0, 1, 2, kNeutral, 0, kType, 8, "Remember: {target} needs that {prop}.",
     "They're in {targetnow}."},
    {540, 0, 1, 2, kNeutral, 0, kType, 9, "Don't forget: {target} needs {a prop}.",
     "They're in {targetnow}."},
    {540, 0, 1, 2, kNeutral, 0, kType, 10, "Don't forget: that {prop} has to reach", "{goal}."},
    {540, 0, 1, 2, kNeutral, 0, kType, 11, "Don't forget: that {item} has to go", "to {goal}."},
    {540, 0, 1, 2, kNeutral, 0, kType, 12, "Don't forget: I still need", "{a prop} from you."},
    {540, 0, 1, 2, kNeutral, 0, kType, 13, "Don't forget: find out who", "{target} really is."},
    {540, 0, 1, 2, kNeutral, 0, kType, 14, "Don't forget: dig that tunnel", "in {goal}."},
    {540, 0, 1, 2, kNeutral, 0, kType, 15, "Don't forget: we need you", "to take {goal}."},
    {540, 0, 1, 2, kNeutral, 0, kUserAtGoal, 0, "Keep defending {goal}",
     "until the coast is clear."},
    {540, 0, 1, 2, kNeutral, 0, kType, 16, "Get back to {goal}", "and protect it for us."},
    {540, 0, 1, 2, kNeutral, 0, kType, 17, "Don't forget: meet me", "at {goal}."},
    {540, 0, 1, 2, kNeutral, 0, kType, 18, "Find {target} before they die!",
     "There isn't much time left."},
    {540, 0, 1, 2, kNeutral, 0, kAlways, 0, "Don't forget what I asked of you,", "{1}."},
    // Hand-overs.
    {550, 0, 1, 1, kHappy, -12, kAlways, 0, "{client} told me to find you, {2}.",
     "You'd know what it's about."},
    {550, 0, 2, 2, kHappy, 0, kAlways, 0, "Thanks for getting word to me.",
     "Tell {him} it's under control."},
    {551, 0, 1, 1, kHappy, 0, kAlways, 0, "{client} asked me to give you", "this {prop}."},
    {551, 0, 2, 2, kHappy, 0, kAlways, 0, "Thanks. I know what {client}",
     "wants me to do with it."},
    {552, 0, 1, 1, kHappy, 0, kAlways, 0, "{client} asked me to bring you", "{a prop}."},
    {552, 0, 2, 2, kHappy, 0, kAlways, 0, "Thanks. I know what {client}",
     "wants me to do with it."},
    {553, 0, 1, 2, kHappy, 0, kAlways, 0, "Thanks for the {prop}, {1}.",
     "I hope to return the favour."},
    {554, 0, 1, 2, kHappy, -16, kLoves, 0, "Thanks for meeting me, {1}.",
     "I love you, you know that?"},
    {554, 0, 1, 2, kHappy, -16, kAlways, 0, "Thanks for meeting me, {1}.",
     "I can always rely on you."},
    {555, 0, 1, 1, kAngry, -8, kAlways, 0, "So this is where you hide, {2}.",
     "{client} has been looking for you."},
    {555, 0, 2, 2, kAngry, 0, kAlways, 0, "I'm not afraid of you or {client}.",
     "You shouldn't have got involved."},
    {556, 0, 1, 2, kHappy, 0, kAlways, 0, "Thanks for coming, {1}.",
     "I wouldn't have lasted much longer."},
    {556, 0, 2, 1, kAngry, -5, kAlways, 0, "I'm sorry you got dragged into this.",
     "I'll make {him} pay for it."},
    // After a failure.
    {560, 0, 1, 2, kAngry, 0, kAlways, 0, "You had one thing to do, {1},",
     "and you failed. I can't rely on you."},
    {561, 0, 1, 2, kAngry, 0, kAlways, 0, "You didn't play your part, {1},",
     "and we lost {lost} because of it."},
    {562, 0, 1, 2, kAngry, 0, kVillainClient, 0, "You disobeyed orders, {1}!",
     "Whose side are you on?"},
    {562, 0, 1, 2, kAngry, 0, kAlways, 0, "You let everybody down, {1}.", "Whose side are you on?"},
    {562, 1, 1, 2, kAngry, -5, kVillainClient, 0, "Then obey orders next time,",
     "or you'll regret it."},
    {562, 1, 1, 2, kHappy, 0, kAlways, 0, "Glad to hear it.", "Try harder next time."},
    {562, -1, 1, 2, kAngry, 0, kVillainClient, 0, "Whoever isn't with us", "is against us."},
    {562, -1, 1, 2, kAngry, 0, kAlways, 0, "I knew it. You never were", "one of the good ones."},
    {563, 0, 1, 2, kAngry, -5, kAlways, 0, "So you found what was left of {victim}?",
     "You're next, {1}."},
    {564, 0, 1, 2, kAngry, -5, kAlways, 0, "{victim} died because of you, {1}.",
     "And you're next."},
    // Thanks and rewards.
    {570, 0, 1, 2, kHappy, 0, kAlways, 0, "Thanks for your help, {1}.",
     "I hope to return the favour."},
    {572, 0, 1, 2, kHappy, 0, kAfterMeeting, 0, "Thanks for meeting me, {1}.",
     "I wanted to help you get stronger."},
    {572, 0, 1, 2, kHappy, 0, kAlways, 0, "You're making progress, {1}.",
     "You're getting stronger."},
    {573, 0, 1, 2, kHappy, 0, kAfterMeeting, 0, "Thanks for meeting me, {1}.",
     "I wanted to help you get tougher."},
    {573, 0, 1, 2, kHappy, 0, kAlways, 0, "You're making progress, {1}.",
     "You're getting tougher."},
    {574, 0, 1, 2, kHappy, 0, kAfterMeeting, 0, "Thanks for meeting me, {1}.",
     "I wanted to help you get faster."},
    {574, 0, 1, 2, kHappy, 0, kAlways, 0, "You're making progress, {1}.", "You're getting faster."},
    {575, 0, 1, 2, kHappy, 0, kAfterMeeting, 0, "Thanks for meeting me, {1}.",
     "Would you like to learn \"{power}\"?"},
    {575, 0, 1, 2, kHappy, 0, kAlways, 0, "Thanks, {1}. Let me teach you",
     "my power: \"{power}\"."},
    {575, 1, 1, 2, kHappy, -5, kAlways, 0, "Use the power button", "while you're in costume."},
    {575, -1, 1, 2, kAngry, -8, kAlways, 0, "I hope you're never", "on the receiving end of it."},
    {576, 0, 1, 2, kHappy, 0, kAfterMeeting, 0, "Thanks for meeting me, {1}.",
     "Would you like to learn what I can do?"},
    {576, 0, 1, 2, kHappy, 0, kJumper, 0, "Thanks, {1}. Let me teach you", "how to jump like me."},
    {576, 0, 1, 2, kHappy, 0, kAlways, 0, "Thanks, {1}. Let me teach you", "how to fly like me."},
    {576, 1, 1, 2, kHappy, 0, kAlways, 0, "Tap the run button twice to take off,",
     "and hold it to keep rising."},
    {576, -1, 1, 2, kAngry, 0, kAlways, 0, "Suit yourself. Not everybody",
     "can take to the skies."},
    {579, 0, 1, 2, kHappy, 0, kAfterMeeting, 0, "Thanks for meeting me, {1}.",
     "Shall we team up for good?"},
    {579, 0, 1, 2, kHappy, 0, kAlways, 0, "Thanks, {1}. We make a good team.",
     "Why not make it a regular thing?"},
    {579, 1, 1, 2, kHappy, 0, kAlways, 0, "Great! From now on", "I'll go wherever you go."},
    {579, -1, 1, 2, kHappy, 0, kAlways, 0, "Fair enough.", "We part ways for now."},
    {580, 0, 1, 2, kHappy, 0, kAfterMeeting, 0, "Thanks for meeting me, {1}.",
     "Why not join my side?"},
    {580, 0, 1, 2, kHappy, 0, kVillainClient, 0, "Join us, {1},",
     "and we'll rule this city together."},
    {580, 0, 1, 2, kHappy, 0, kAlways, 0, "Join our cause, {1}.", "We could use someone like you."},
    {580, 1, 1, 2, kAngry, -5, kVillainClient, 0, "You're on the winning side now.",
     "Don't let us down."},
    {580, 1, 1, 2, kHappy, -5, kAlways, 0, "You're on the right side now.", "Welcome aboard."},
    {580, -1, 1, 2, kAngry, -5, kVillainClient, 0, "Then watch your back,", "{1}."},
    {580, -1, 1, 2, kHappy, 0, kAlways, 0, "I hope there's never", "any conflict between us."},
    {581, 0, 1, 2, kHappy, 0, kAfterMeeting, 0, "Thanks for meeting me, {1}.",
     "Now we can take {lost}."},
    {581, 0, 1, 2, kHappy, 0, kAlways, 0, "Thanks for playing your part, {1}.",
     "It'll help us take {lost}."},
    {582, 0, 1, 2, kHappy, 0, kAfterMeeting, 0, "Thanks for meeting me. I thought",
     "you might like this {gift}."},
    {582, 0, 1, 2, kHappy, 0, kAlways, 0, "Please accept this {gift}", "as a token of my thanks."},
};

// Searched by id and then by condition, first match first. A hero asked in 562 gets the hero
// wording, and the kAlways row below it serves the rest. The first option leads to the rows with
// answer 1, the second to those with answer -1.
constexpr MissionQuestion kQuestions[] = {
    {562, kHeroUser, "I'm still a hero!", "Forget it. I quit the side."},
    {562, kAlways, "I'm still a villain!", "Forget it. I quit the side."},
    {575, kAlways, "I'd like to learn {power}.", "I don't need that power."},
    {576, kJumper, "I'd like to jump like you.", "I don't need that power."},
    {576, kAlways, "I'd like to fly like you.", "I don't need that power."},
    {579, kAlways, "You can be my sidekick.", "I don't need a sidekick."},
    {580, kAlways, "I'd like to join.", "I don't want to get involved."},
};

// Every id the game starts in this family.
constexpr std::array<int, 36> kStarted = {
    506, 507, 508, 509, 510, 511, 512, 513, 514, 515, 516, 517, 518, 540, 550, 551, 552, 553,
    554, 555, 556, 560, 561, 562, 563, 564, 570, 572, 573, 574, 575, 576, 579, 580, 581, 582};

// The order is a contract with the texts array in Fill, which pairs key and text by position.
// Inserting a key here without its text at the same place shifts the fills behind it.
constexpr std::array<std::string_view, 18> kFills = {
    "{1}",     "{2}",    "{client}",      "{target}",    "{victim}", "{he}",
    "{him}",   "{his}",  "{targetplace}", "{targetnow}", "{goal}",   "{district}",
    "{ruler}", "{lost}", "{prop}",        "{a prop}",    "{item}",   "{gift}"};
constexpr std::string_view kPowerFill = "{power}";

// Turns a number into an index and maps negatives to 0, so Row(-3) is row 0. It has no upper
// limit; callers check that themselves where the number may be too large.
std::size_t Row(int n) { return static_cast<std::size_t>(n < 0 ? 0 : n); }
// Two number ranges run through the code. Characters of the roster pass IsChar, people standing in
// the scene pass InScene, and the same number means different people in the two. In both, 0 means
// nobody.
bool IsChar(int c) { return c >= 1 && c <= no_chars; }
bool InScene(int p) { return p >= 1 && p <= players.no_plays; }
// Reads a roster or map table kept in doubles as a whole number. A row outside the table gives 0,
// so a character or location of 0 or too high a number can be passed without a check.
int Whole(const std::vector<double>& table, int row) {
  return row >= 0 && Row(row) < table.size() ? ToWhole(table[Row(row)]) : 0;
}
int Team(int c) { return IsChar(c) ? Whole(roster.charTeam, c) : 0; }

// Goes from a role in the talk to a person in the scene, or 0 if nobody there fills it. The
// matching character number is in promoChar, which relationships and teams use.
int RolePerson(int role) {
  const int p = promo.promoActor[Row(role)];
  return InScene(p) ? p : 0;
}
int Client() { return mission.missionClient; }
// The meaning depends on the mission: a character for beating, finding or giving, but a location
// for taking or defending a district. Code that uses it as a character has to know that the id or
// mission type allows it.
int Target() { return mission.missionTarget; }
int User() { return RolePerson(kAddressee); }
int Speaker() { return RolePerson(kSpeaker); }

bool AllIds(int id) { return std::find(kStarted.begin(), kStarted.end(), id) != kStarted.end(); }
// Looks at the id alone and ignores conditions, so it says that a question exists and not which
// wording of it applies.
bool Asks(int id) {
  for (const MissionQuestion& q : kQuestions)
    if (q.id == id) return true;
  return false;
}
// The hand-overs 550 to 553 and the thanks from 570 up count as favours done. For example 552
// qualifies, while the meeting 554 and the rescue 556 do not.
bool Bonus(int id) { return (id >= 550 && id <= 553) || (id >= 570 && id <= 599); }

// The costume worn in the scene wins over the one in the roster, which is the fallback when the
// person is 0, that is, not present.
int Worn(int c, int person) {
  return InScene(person) ? players.pCostume[Row(person)] : Whole(roster.charCostume, c);
}
// How the speaker stands to the user, judged by the costume the user has on now. If either is no
// valid character the answer is 0, which counts neither as fond nor as disliking.
int Feeling() {
  const int s = promo.promoChar[kSpeaker], a = promo.promoChar[kAddressee];
  if (!IsChar(s) || !IsChar(a)) return 0;
  return GetRelationship(s, a, Worn(a, User()));
}

// The value is read for kType alone. A condition that matches no case gives false, so its row
// would be passed over.
bool Holds(MissionIf when, int value) {
  const int s = promo.promoTeam[kSpeaker], a = promo.promoTeam[kAddressee];
  const int user = gam.gamChar;
  switch (when) {
    case kAlways:
      return true;
    case kFond:
      return Feeling() > 0;
    case kDislikes:
      return Feeling() < 0;
    case kLoves:
      return Feeling() >= kLover;
    case kRivalSides:
      // Both must belong to a side. Teams 1 and 2 are rivals, while 0 and 2 are not, since 0
      // stands for no side.
      return s > 0 && a > 0 && s != a;
    case kBothVillains:
      return s == 2 && a == 2;
    case kBothHeroes:
      return s == 1 && a == 1;
    case kVillainClient:
      return s == 2;
    case kHeroUser:
      return a == 1;
    case kVillainTarget:
      return Team(Target()) == 2;
    case kHeroTargetNoHeroClient:
      return Team(Target()) == 1 && Team(Client()) != 1;
    case kTargetCivilian:
      return IsChar(Target()) && Worn(Target(), FindCharacter(Target())) != 2;
    case kUserAtGoal:
      // In a defence mission the target is a location, so it can be compared with the place where
      // the user is now.
      return gam.gamMission == kMissionDefend && gam.gamLocation == mission.missionTarget;
    case kAfterMeeting:
      // Reads the previous mission and not the running one, because these thanks are spoken once
      // the meeting mission has been completed.
      return gam.gamOldMission == kMissionMeet;
    case kTargetLover:
      return IsChar(user) && Target() == Whole(roster.charLover, user);
    case kTargetPartner:
      return IsChar(user) && Target() == Whole(roster.charPartner, user);
    case kJumper:
      return Whole(roster.charFlight, Client()) == 1;
    case kType:
      return gam.gamMission == value;
  }
  return false;
}

// The rows of a talk's page: the briefings share their opening.
int TableId(int id, int answer, int page) {
  // 517 and 518 are left out because they bring their own first page. So 506 page 1 reads the rows
  // of 501, 506 page 2 its own, and 517 page 1 its own.
  const bool briefing = id >= 501 && id <= 539 && id != 517 && id != 518;
  return briefing && answer == 0 && page == 1 ? kOpening : id;
}

// Conditions are tested anew at each call, so the wording can change in the middle of a page when
// the state does. With no matching row the result is null and the caller shows no new line.
const MissionLine* LineFor(int id, int answer, int page) {
  const int key = TableId(id, answer, page);
  for (const MissionLine& l : kLines)
    if (l.id == key && l.answer == answer && l.page == page && Holds(l.when, l.value)) return &l;
  return nullptr;
}

// Counts pages without a gap, whatever their conditions. For 506, page 1 is found under 501, pages
// 2 and 3 under 506, and page 4 has no row, so the answer is 3. A page set after a gap would not
// be reached, nor one above 9.
int Pages(int id, int answer) {
  int pages = 0;
  for (int page = 1; page <= 9; ++page) {
    const int key = TableId(id, answer, page);
    const bool any = std::any_of(std::begin(kLines), std::end(kLines), [&](const MissionLine& l) {
      return l.id == key && l.answer == answer && l.page == page;
    });
    if (!any) break;
    pages = page;
  }
  return pages;
}

// The name is lowered because it stands in the middle of a sentence. An unknown type becomes
// "thing", so that the line still reads.
std::string PropTypeName(int type) {
  return type >= 1 && type <= no_weaptypes ? Lower(weapTypes.weapName[Row(type)]) : "thing";
}
// The mission prop's type: a stock slot for types 8 and 10, else a type.
int MissionPropType() {
  // A talk held after the mission has ended finds no running mission, so the type of the last one
  // decides how missionProp is to be read.
  const int type = gam.gamMission > 0 ? gam.gamMission : gam.gamOldMission;
  const int p = mission.missionProp;
  if (type == kMissionGiveProp || type == kMissionTakeProp)
    return p >= 1 && p <= weaponStock.weapStock ? Whole(weaponStock.stock_weapType, p) : 0;
  return p;
}
// For the moving of an item, missionProp is a slot in the item stock. The slot leads to a type and
// the type to a name, each checked against its own range.
std::string ItemName() {
  const int i = mission.missionProp;
  const int type = i >= 1 && i <= itemStock.iStock ? Whole(itemStock.stock_iType, i) : 0;
  return type >= 1 && Row(type) < itemTypes.iName.size() ? Lower(itemTypes.iName[Row(type)])
                                                         : "thing";
}
// Props have three numbers: the place among the props of the scene, the slot in the stock, and the
// type. This one goes from scene to type and gives 0 for empty hands.
int ScenePropType(int w) {
  return w >= 1 && w <= sceneObjects.no_weaps && Row(w) < weaps.weapType.size()
             ? weaps.weapType[Row(w)]
             : 0;
}
std::string NameOf(int c) { return IsChar(c) ? GetPromoName(0, c, 0) : ""; }
std::string Place(int l) { return l >= 1 && l <= no_locations ? DescribeLocation(l) : "the city"; }

// Every text below is built at each call, even for keys the line does not use, so each expression
// has to cope with a mission of another kind. Lines without a brace leave early and skip that
// work.
std::string Fill(const char* line) {
  std::string out = line != nullptr ? line : "";
  if (out.find('{') == std::string::npos) return out;
  const int client = Client(), target = Target(), goal = mission.missionTarget;
  // The pronouns follow the client, not the speaker. In 550 the target answers "Tell {him} it's
  // under control", and the person meant is the one who sent the message.
  const std::size_t g = IsChar(client) && Whole(roster.charGender, client) == 1 ? 1 : 0;
  // The target may be a character, so the place, district and ruler texts are built just when the
  // number lies in the range of locations.
  const bool locationGoal = goal >= 1 && goal <= no_locations;
  // The noted prop comes first, because the giver's hands are empty once the prop has been passed
  // on and {gift} would otherwise turn into "thing" in mid-page.
  const int held = promo.promoVariable > 0 ? ScenePropType(promo.promoVariable)
                                           : ScenePropType(players.pHolding[Row(Speaker())]);
  const int victim = promo.promoChar[kSubject];
  const int power = Whole(roster.charTrigger, client);
  // {targetplace} is the location stored with the mission, while {targetnow} is where the target
  // is at this moment. The reminders for fights and deliveries use the second, since people move
  // about after the briefing.
  const std::array<std::string, kFills.size()> texts = {
      promo.promoName[kAddressee],
      promo.promoName[kSpeaker],
      NameOf(client),
      NameOf(target),
      IsChar(victim) ? promo.promoName[kSubject] : NameOf(target),
      Lower(std::string(He[g])),
      Lower(std::string(Him[g])),
      Lower(std::string(His[g])),
      Place(mission.missionLocation),
      Place(Whole(roster.charLocation, target)),
      locationGoal ? Place(goal) : "",
      locationGoal ? locations.mapName[Row(goal)] : "",
      locationGoal ? NameOf(Whole(locations.mapBoss, goal)) : "",
      Place(mission.missionLocation),
      PropTypeName(MissionPropType()),
      DescribeA(PropTypeName(MissionPropType())),
      ItemName(),
      PropTypeName(held),
  };
  const auto replace = [&](std::string_view key, const std::string& text) {
    ReplaceAll(out, key, text);
  };
  // {prop} does not occur inside {a prop}, as the brace belongs to the key, so their order in the
  // list does no harm.
  for (std::size_t k = 0; k < kFills.size(); ++k) replace(kFills[k], texts[k]);
  replace(kPowerFill, power >= 0 && Row(power) < textTrigger.size()
                          ? std::string(textTrigger[Row(power)])
                          : "");
  return out;
}

void Log(const std::string& text) {
  platform::Log("Promo " + std::to_string(promo.matchPromo) + text);
}

// The log line is written first because it prints matchPromo, which the next line sets to 0. That
// 0 is what ends the talk: MissionPromos no longer recognises the id.
void End(const char* how) {
  Log(std::string(" ended") + how);
  promo.matchPromo = 0;
}

// ---- What the talks do to the world ----

void ThanksBonus() {
  const int s = promo.promoChar[kSpeaker], a = promo.promoChar[kAddressee];
  if (!IsChar(s) || !IsChar(a)) return;
  ChangeRelationship(s, a, kFriend);
  // Friendship is certain, while love depends on differing genders and a random draw. The caller
  // runs this at tick 0 alone, so the draw is not repeated on each tick.
  if (Whole(roster.charGender, s) != Whole(roster.charGender, a) && Rnd(0, 1) == 0)
    ChangeRelationship(s, a, kLover);
}

void Turn(int p, int on) {
  if (InScene(p) && InScene(on)) players.pAnger[Row(p)] = on;
}

// A large item is carried, a prop is held, and the two are kept apart. The link is stored on both
// sides, so iCarrier and pCarrying are cleared together; clearing one alone would leave an item
// tied to a person who no longer has it.
void PutDownItem(int p) {
  if (!InScene(p)) return;
  const int carried = players.pCarrying[Row(p)];
  if (carried <= 0) return;
  ChangeAnim(p, kStand);
  if (Row(carried) < items.iCarrier.size()) items.iCarrier[Row(carried)] = 0;
  players.pCarrying[Row(p)] = 0;
}

// A person hands its held prop on: given while standing or walking, else let fall.
void HandOver(int p) {
  if (!InScene(p)) return;
  PutDownItem(p);
  if (players.pHolding[Row(p)] <= 0) return;
  // Read after PutDownItem, which sets a carrier to standing. Someone who was carrying an item can
  // therefore still give the prop properly instead of dropping it.
  const int anim = players.pAnim[Row(p)];
  if (anim == kStand || anim == kWalk) {
    ChangeAnim(p, kGive);
  } else {
    DropWeapon(p, 1000);
  }
}

// A computer person with empty hands sets off for scene prop w.
void Fetch(int p, int w) {
  if (!InScene(p) || w <= 0 || players.pControl[Row(p)] != 0 || players.pHolding[Row(p)] != 0)
    return;
  players.pAgenda[Row(p)] = kFetchPropAgenda;
  // The prop number is stored with 100 added, so prop 7 is written as 107. Anything reading
  // pPickUp has to expect that offset.
  players.pPickUp[Row(p)] = 100 + w;
}

int HeldStock(int p) {
  const int w = InScene(p) ? players.pHolding[Row(p)] : 0;
  return w >= 1 && Row(w) < weaps.weapStockID.size() ? weaps.weapStockID[Row(w)] : 0;
}

// The receiver of a hand-over keeps its hands free for the mission's prop and goes for it.
void Receive(int id) {
  const int p = Speaker();
  if (p == 0) return;
  PutDownItem(p);
  const int w = players.pHolding[Row(p)];
  // missionProp is a stock slot in 551 and a type in 552, so the comparison differs: one looks for
  // that very prop, the other accepts any prop of the kind.
  const bool theirs =
      id == 551 ? HeldStock(p) == mission.missionProp : ScenePropType(w) == mission.missionProp;
  if (w > 0 && !theirs) DropWeapon(p, 1000);
  // In 551 the slot is looked up in the scene; in 552 the prop noted when the user let go is used.
  // The whole function runs on each tick of page 2 and may do so, because Fetch does nothing for a
  // person who holds something, such as the prop already received.
  Fetch(p, id == 551 ? FindWeapon(mission.missionProp) : promo.promoVariable);
}

void TakeDistrict(int district, int ruler) {
  if (district < 1 || district > no_locations) return;
  // The old ruler has to be saved before the next line overwrites it.
  locations.mapOldBoss[Row(district)] = locations.mapBoss[Row(district)];
  locations.mapBoss[Row(district)] = ruler;
  locations.mapThreat[Row(district)] = 0;
  UpdateScreenBorder();
  platform::Log("District " + std::to_string(district) + " passes to " + std::to_string(ruler));
}

// A ruler from outside the client's side; with nobody outside it the district stays as it is.
void LoseDistrict() {
  const int district = mission.missionLocation, side = promo.promoTeam[kSpeaker];
  int ruler = 0;
  // The random draws make the new ruler unpredictable, but a thousand of them could still miss if
  // few people are outside the side. The ordered search below then finds the first one, if there
  // is any. A character with no team counts as outside unless the side itself is 0.
  for (int k = 0; k < 1000 && ruler == 0; ++k) {
    const int c = Rnd(1, no_chars);
    if (Team(c) != side) ruler = c;
  }
  for (int c = 1; c <= no_chars && ruler == 0; ++c)
    if (Team(c) != side) ruler = c;
  if (ruler > 0) TakeDistrict(district, ruler);
}

// The client's held prop goes to the user: given when it can be, else dropped and picked up.
void GiveGift() {
  const int p = Speaker(), u = User();
  if (p == 0 || players.pHolding[Row(p)] <= 0) return;
  // Noted before the drop, because afterwards the speaker's hand no longer tells which prop it
  // was.
  const int w = players.pHolding[Row(p)];
  const int anim = players.pAnim[Row(p)];
  const bool empty = u > 0 && players.pHolding[Row(u)] == 0;
  if ((anim == kStand || anim == kWalk) && GiveViable(p, u, 125) > 0 && empty) {
    ChangeAnim(p, kGive);
    return;
  }
  DropWeapon(p, 1000);
  // The user picks the prop up just when both hands are free and the drop has really left it
  // without a holder. Otherwise it stays where it is.
  if (empty && weaps.weapHolder[Row(w)] == 0) SnatchWeapon(u, 0, w);
}

// Before the first line: every tick up to it, and the set-up moment itself.
void SetUp(int id) {
  if (id == 550 || id == 551 || id == 552 || id == 554)
    promo.promoFoc = promo.promoActor[kAddressee];
  // Repeated on the ticks before the first line, so the prop is known before GiveGift lets it go
  // and {gift} can name it to the end.
  if (id == 582 && Speaker() > 0) promo.promoVariable = players.pHolding[Row(Speaker())];
  // The part above may run several times, the part below just at tick 0. A rescue mission must not
  // be assigned twice.
  if (promo.promoTim != 0) return;
  if (id == 518) {
    AssignRescue(promo.promoChar[kSpeaker]);
  }
  if (id == 540 && gam.gamMission >= kMissionDefeat && gam.gamMission <= kMissionBringType)
    DisplayPhoto(Target());
}

// The portrait a briefing's page shows as it begins.
void PagePhoto(int id, int page) {
  if (promo.promoTim != 1 || page != 2) return;
  if (id == 506 || id == 507 || id == 508 || id == 509 || id == 513 || id == 518)
    DisplayPhoto(Target());
  // The target of 515 is a district, so the picture is that of the person who rules it.
  if (id == 515) DisplayPhoto(Whole(locations.mapBoss, mission.missionTarget));
}

// A page's acts: `once` the first time its moment has come.
void PageActs(int id, int answer, int page) {
  const bool mid = promo.promoTim >= kMidPage;
  // promoReact holds the last page whose act has been done. Storing the page and not a flag lets
  // page 2 act after page 1 has, while a page cannot act a second time.
  const bool fresh = promo.promoReact < page;
  const auto once = [&](bool when) {
    if (!when || !fresh) return false;
    promo.promoReact = page;
    return true;
  };
  const int s = promo.promoChar[kSpeaker], u = promo.promoChar[kAddressee];
  const int sp = Speaker(), up = User();
  if (answer == 0) {
    switch (id) {
      case 508:
      case 510:
        // The moment is used up before the prop is checked, so there is a single try at tick 50.
        // If the client does not hold the mission's prop then, nothing is handed over on this
        // page.
        if (page == 2 && sp > 0 && once(mid) && HeldStock(sp) == mission.missionProp) HandOver(sp);
        break;
      case 511:
        // Needs no `once`: the last step sets pCarrying to 0, which closes the condition. The item
        // number is copied first because it is needed to free the item.
        if (page == 2 && mid && sp > 0 && players.pCarrying[Row(sp)] > 0) {
          const int carried = players.pCarrying[Row(sp)];
          ChangeAnim(sp, kSetDown);
          if (Row(carried) < items.iCarrier.size()) items.iCarrier[Row(carried)] = 0;
          players.pCarrying[Row(sp)] = 0;
        }
        break;
      case 551:
      case 552:
        // Here `once` comes last, unlike in 508, so empty hands do not use up the moment. If the
        // user takes hold of a prop after tick 50 but still on page 1, the hand-over happens then.
        if (page == 1 && up > 0 && players.pHolding[Row(up)] > 0 && once(mid)) {
          promo.promoVariable = players.pHolding[Row(up)];
          HandOver(up);
        }
        if (page == 2) Receive(id);
        break;
      case 553:
        if (page == 1 && up > 0 && players.pHolding[Row(up)] > 0 && once(true)) {
          promo.promoVariable = players.pHolding[Row(up)];
          if (sp > 0) {
            // The receiver's hands are emptied before the prop is let go, since Fetch in Closing
            // refuses a person who holds something.
            PutDownItem(sp);
            if (players.pHolding[Row(sp)] > 0) DropWeapon(sp, 1000);
          }
          HandOver(up);
        }
        break;
      case 555:
        if (page == 1 && once(mid)) ChangeRelationship(s, u, kEnemy);
        break;
      case 556:
        if (page == 1 && sp > 0) {
          // Written on each tick of the first page, so that no harm taken meanwhile can finish off
          // the rescued person in the middle of the thanks.
          players.pInjured[Row(sp)] = 0;
          players.pHealth[Row(sp)] = 10000;
          players.pHP[Row(sp)] = 1000;
          players.pDT[Row(sp)] = 0;
        }
        break;
      case 560:
        if (page == 1 && once(mid)) ChangeRelationship(s, u, kEnemy);
        break;
      case 563:
      case 564:
        if (page == 1 && once(mid)) ChangeRelationship(s, u, kGrudge);
        break;
      case 572:
      case 573:
      case 574:
        // The id selects the stat: 572 gives 2, 573 gives 3 and 574 gives 4, each raised by 1.
        // Renumbering these talks would change which stat grows.
        if (page == 1 && once(mid)) ChangeStat(up, id - 570, 1);
        break;
      case 582:
        if (page == 1 && once(true)) GiveGift();
        break;
      default:
        break;
    }
    return;
  }
  // A refusal has consequences in 562 alone: the user leaves the side for team 0 and makes an
  // enemy. The anger is renewed on each tick of the page, outside `once`, while leaving the team
  // happens one time.
  if (answer < 0) {
    if (id == 562 && page == 1) {
      if (once(mid)) {
        JoinTeam(u, 0);
        ChangeRelationship(s, u, kEnemy);
      }
      Turn(sp, up);
    }
    return;
  }
  // Acceptance takes effect on the first tick of the reply, so the user already has the power,
  // partner or side while the reply speaks of it. 562 has no case, since staying on the side
  // changes nothing.
  if (page != 1 || !once(true)) return;
  switch (id) {
    case 575:
      // The client's power replaces the one the user had; the roster keeps a single value for each
      // character.
      roster.charTrigger[Row(u)] = roster.charTrigger[Row(s)];
      break;
    case 576:
      roster.charFlight[Row(u)] = roster.charFlight[Row(s)];
      break;
    case 579:
      BecomePartners(u, s);
      break;
    case 580:
      JoinTeam(u, Team(s));
      break;
    default:
      break;
  }
}

// Runs after the last page of a talk or reply and is not told the answer. That is enough because
// the ids with a question have no case here; their effects belong to PageActs.
void Closing(int id) {
  const int s = promo.promoChar[kSpeaker], u = promo.promoChar[kAddressee];
  const int sp = Speaker(), up = User();
  switch (id) {
    case 506:
      ChangeRelationship(s, Target(), kEnemy);
      break;
    case 518:
      ChangeRelationship(s, Target(), kEnemy);
      ChangeRelationship(s, u, kEnemy);
      break;
    case 553:
      // Waits for the end of the page so that the user's giving or dropping has played out, and
      // then sends the client for the prop noted at the hand-over.
      Fetch(sp, promo.promoVariable);
      if (IsChar(s)) roster.charPromo[Row(s)] = 0;
      break;
    case 555:
      // In 555 the speaker is the person who was found, so the grudge goes to the client who had
      // them looked for. The user was made an enemy earlier, on the page.
      ChangeRelationship(s, Client(), kGrudge);
      break;
    case 556:
      ChangeRelationship(s, u, kFriend);
      break;
    case 560:
    case 563:
    case 564:
      // The anger is set after the last line, so the accusation is heard in full before the
      // speaker goes for the user.
      Turn(sp, up);
      break;
    case 561:
      ChangeRelationship(s, u, kEnemy);
      LoseDistrict();
      break;
    case 581:
      TakeDistrict(mission.missionLocation, s);
      break;
    case 582:
      if (sp > 0) players.pAgenda[Row(sp)] = kWander;
      break;
    default:
      break;
  }
}

// Called on each tick, so the lines are filled again each time and {targetnow} follows a target
// who moves. The log entry is held to tick 1, or the same page would be written over and over.
void Show(const MissionLine& line) {
  const int who = RolePerson(line.role), other = RolePerson(line.role == 1 ? 2 : 1);
  MakeSpeech(who, other, line.eyes, line.gesture);
  promo.promoLineA = Fill(line.lineA);
  promo.promoLineB = Fill(line.lineB);
  if (promo.promoTim == 1)
    Log(std::string(line.answer == 0 ? " page " : " reply ") + std::to_string(promo.promoPage) +
        ": " + promo.promoLineA + " / " + promo.promoLineB);
}

void WriteOptions(int id) {
  for (const MissionQuestion& q : kQuestions) {
    // Options are filled from the first matching question. If none matched, the old texts would
    // stay, which is why each id has a kAlways row in the table.
    if (q.id != id || !Holds(q.when, 0)) continue;
    promo.optionA = Fill(q.optionA);
    promo.optionB = Fill(q.optionB);
    return;
  }
}

}  // namespace

// True means that the talk belongs to this family and has been dealt with for this tick, even if
// nothing was shown. False leaves the promo state untouched for another family.
bool MissionPromos() {
  const int id = promo.matchPromo;
  if (!AllIds(id)) return false;
  const int page = std::max(1, promo.promoPage);
  const int stage = promo.negStage;
  // Includes ticks below 0, so focus and gift are kept up to date during the lead-in; SetUp itself
  // picks out tick 0 for the rest.
  if (stage == kStageTalk && page == 1 && promo.promoTim <= 0) SetUp(id);
  if (page == 1 && promo.promoTim == 0 && Bonus(id)) ThanksBonus();
  if (stage == kStageQuestion) {
    WriteOptions(id);
    return true;
  }
  if (promo.promoTim <= 0) return true;
  // During the talk the answer is 0. In the outcome a verdict above 0 is the first option, and
  // anything else, 0 included, counts as the second.
  const int answer = stage == kStageOutcome ? (promo.negVerdict > 0 ? 1 : -1) : 0;
  if (page > Pages(id, answer)) {
    if (stage == kStageTalk && Asks(id)) {
      // The options are written in the same tick as the change of stage, so the question does not
      // appear with texts left over from another talk.
      NextStage(kStageQuestion);
      WriteOptions(id);
      return true;
    }
    Closing(id);
    End(answer == 0 ? "" : answer > 0 ? " on the first answer" : " on the second answer");
    return true;
  }
  if (const MissionLine* line = LineFor(id, answer, page)) Show(*line);
  PagePhoto(id, page);
  // Comes after Show, so an effect that changes hands, teams or feelings cannot alter the wording
  // until the next tick.
  PageActs(id, answer, page);
  return true;
}

std::span<const MissionLine> MissionLines() { return kLines; }
std::span<const MissionQuestion> MissionQuestions() { return kQuestions; }

std::span<const int> MissionPromoIds() { return kStarted; }

// The power key is tested apart because it is not in kFills; Fill replaces it in a step of its
// own.
bool IsMissionFill(std::string_view key) {
  return key == kPowerFill || std::find(kFills.begin(), kFills.end(), key) != kFills.end();
}

namespace {

// The widest line the bubble holds in letters, each fill counted at a long value's length.
constexpr std::size_t kBubbleChars = 56;
// Estimates without real names: a place counts 21 letters, a pronoun 3, any other fill 16. "Thanks
// for your help, {1}." has 22 letters before the name and one after it, so 22 + 16 + 1 = 39, which
// is within 56. An opening brace with no closing one is counted as an ordinary letter.
std::size_t LongestLength(std::string_view line) {
  std::size_t length = 0;
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t end = line[at] == '{' ? line.find('}', at) : std::string_view::npos;
    if (end == std::string_view::npos) {
      ++length;
      ++at;
      continue;
    }
    const std::string_view key = line.substr(at, end - at + 1);
    const bool place =
        key == "{targetplace}" || key == "{targetnow}" || key == "{goal}" || key == "{lost}";
    length += place ? 21 : key == "{he}" || key == "{him}" || key == "{his}" ? 3 : 16;
    at = end + 1;
  }
  return length;
}

}  // namespace

// Goes through the tables without changing anything and returns one sentence per problem, or an
// empty list. It does not stop at the first, so one run shows the full state of the data.
std::vector<std::string> MissionLineProblems() {
  std::vector<std::string> problems;
  for (int id : MissionPromoIds()) {
    const std::string where = "promos: " + std::to_string(id);
    const int pages = Pages(id, 0);
    if (pages == 0) problems.push_back(where + " says nothing before it ends");
    for (int page = 1; page <= pages; ++page) {
      const int key = TableId(id, 0, page);
      // Pages counts a page even if none of its conditions holds, so a talk page without a kAlways
      // row could pass in silence. This check makes sure that there is a last resort.
      const bool plain =
          std::any_of(std::begin(kLines), std::end(kLines), [&](const MissionLine& l) {
            return l.id == key && l.answer == 0 && l.page == page && l.when == kAlways;
          });
      if (!plain)
        problems.push_back(where + " page " + std::to_string(page) + " has no line for every case");
    }
    if (!Asks(id)) continue;
    for (int answer : {1, -1})
      if (Pages(id, answer) == 0)
        problems.push_back(where + " has no reply to answer " + std::to_string(answer));
  }
  for (const MissionLine& l : kLines) {
    const std::string where = "promos: " + std::to_string(l.id) + " page " + std::to_string(l.page);
    // The null tests stand first because the two after them read the first letter. One empty line
    // of the two is accepted, as a short sentence may need just one.
    if (l.lineA == nullptr || l.lineB == nullptr || (*l.lineA == '\0' && *l.lineB == '\0'))
      problems.push_back(where + " has no words");
    if (l.role != kAddressee && l.role != kSpeaker)
      problems.push_back(where + " is spoken by role " + std::to_string(l.role));
    // A reply is reached through a question, so a row with answer 1 or -1 under an id that has
    // none could not be shown.
    if (l.answer != 0 && !Asks(l.id))
      problems.push_back(where + " replies to a question never asked");
    for (const char* text : {l.lineA, l.lineB})
      if (text != nullptr && LongestLength(text) > kBubbleChars)
        problems.push_back(where + " may not fit the bubble: " + text);
  }
  for (const MissionQuestion& q : kQuestions)
    if (q.optionA == nullptr || q.optionB == nullptr || *q.optionA == '\0' || *q.optionB == '\0')
      problems.push_back("promos: " + std::to_string(q.id) +
                         " asks a question without two answers");
  return problems;
}
