/*
 * Finds the two-line bubble for a speaker in a war, from a constant table keyed by scene, topic
 * and voice, and checks that table. FindWarLine splits a signed thread into a topic and a villain
 * or hero voice, redirects the topics a scene borrows from elsewhere, then tries the exact voice
 * before the shared one. WarThreads names the topics a scene must cover. WarLineProblems sends
 * those topics back through FindWarLine, so the check follows the same redirects and fallbacks as
 * the lookup, and then measures the text of the rows. What is returned points into the constant
 * data.
 */
#include "conversations/promo_scripts_war.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "conversations/war_talk.h"

namespace {

using enum WarScene;
using enum WarVoice;

// The widest line the bubble holds in letters (a line of 49 fills about three quarters of it),
// with each name counted at a long name's length.
constexpr std::size_t kBubbleChars = 56;
// A name used in kLines needs an entry here, or FilledWidth gives 0 for the text and the check
// reports it. The numbers stand in for the braces and what is in them: "{place} is my property,
// {them}." is 31 characters as written but counts 21 + 17 + 16 + 1 = 55, one short of the limit.
constexpr std::array<LineFill, 9> kFills = {{{"{them}", 16},
                                             {"{place}", 21},
                                             {"{N}", 2},
                                             {"{M}", 2},
                                             {"{P}", 3},
                                             {"{ally}", 16},
                                             {"{him}", 3},
                                             {"{super}", 16},
                                             {"{civilian}", 16}}};

// Rows are found by scene, topic and voice, so the groups and their order serve the reader only. A
// topic normally has either a kVillain and a kHero row or one kBoth row. The voices kUnaligned,
// kToHeroes and kToOthers are reached only through the two special cases in FindWarLine. A new
// topic also has to go into the scene's thread list below, or WarLineProblems does not ask for its
// missing voices. The names in braces are returned unfilled.
constexpr WarLine kLines[] = {
    // The defender, of the side that rules the district, to the challenger.
    {kDefender, 1, kVillain, "Who let you in here, {them}?", "Crawl back out of {place}."},
    {kDefender, 1, kHero, "{them}, leave {place} in peace.", "Nobody here wants your trouble."},
    {kDefender, 11, kVillain, "{place} is my property, {them}.", "Nobody takes what is mine."},
    {kDefender, 11, kHero, "I stand guard over {place},", "and your kind won't pass, {them}."},
    {kDefender, 16, kVillain, "I ruled {place} before, {them},", "and my side still holds it."},
    {kDefender, 16, kHero, "I kept {place} safe before,", "and I'll do it again, {them}."},
    {kDefender, 26, kVillain, "Back again, {them}? You ruled here",
     "once. Now it costs your life."},
    {kDefender, 26, kHero, "You were driven out once, {them}.", "You are still not wanted here."},
    {kDefender, 31, kVillain, "You came alone, {them}?", "You're no match for me."},
    {kDefender, 31, kHero, "This is between you and me, {them}.", "Nobody else needs to get hurt."},
    {kDefender, 41, kVillain, "{N} of us against {M} of you, {them}.",
     "You have no hope of taking {place}."},
    {kDefender, 41, kHero, "We are {N} and you are {M}, {them}.", "Leave {place} while you can."},
    {kDefender, 46, kVillain, "See {ally}, {them}? One word from me", "and I'll set {him} on you."},
    {kDefender, 46, kHero, "{ally} and I hold {place}.", "Back off, {them}."},
    {kDefender, 51, kVillain, "Bring all {M} of your followers, {them}.",
     "They'll only add to the victims."},
    {kDefender, 51, kHero, "You may be {M} strong, {them},", "but skill beats numbers."},
    {kDefender, 56, kVillain, "You and {ally} came to {place}", "to die, {them}."},
    {kDefender, 56, kHero, "Take {ally} and leave {place},", "{them}. Both of you."},
    {kDefender, 62, kVillain, "My powers dwarf yours, {them}.", "This fight would kill you."},
    {kDefender, 62, kHero, "Your powers are too weak, {them},", "to win {place} from me."},
    {kDefender, 63, kVillain, "Your powers can't hurt me, {them}.", "You'll never win {place}."},
    {kDefender, 63, kHero, "Hit me all you like, {them}.", "I can take everything you have."},
    {kDefender, 64, kVillain, "You're too slow, {them},", "and your end will come fast."},
    {kDefender, 64, kHero, "You'll never lay a hand on me, {them}.",
     "I'll chase you out of {place}."},
    {kDefender, 71, kVillain, "I am a god, {them}, and you a mere",
     "mortal. You don't belong here."},
    {kDefender, 71, kHero, "An ordinary human has no place", "among the powered, {them}."},
    {kDefender, 72, kVillain, "Freaks like you aren't wanted", "in {place}, {them}."},
    {kDefender, 72, kHero, "Dangerous beings like you must be", "stopped, {them}. Not in {place}."},
    {kDefender, 73, kVillain, "I know you're {super}, {them}.", "You won't get past me unnoticed."},
    {kDefender, 73, kHero, "I know you're really {super}.", "You won't turn it loose on {place}."},
    {kDefender, 74, kVillain, "I know who you are, {civilian}.", "I'll hunt you down anywhere."},
    {kDefender, 74, kHero, "I know the face behind the mask,", "{civilian}. I'm coming for you."},
    {kDefender, 81, kBoth, "We hold {P} of this city, {them}.", "Resisting us is hopeless."},
    {kDefender, 82, kBoth, "Your side has spread over {P} of", "the city. It stops here, {them}."},
    {kDefender, 83, kVillain, "This is our last stronghold, {them},",
     "and it still holds terrors."},
    {kDefender, 83, kHero, "This is the heroes' last home, {them}.", "We'll defend it to the end."},
    {kDefender, 83, kUnaligned, "{place} is the one place kept", "out of your war, {them}."},
    {kDefender, 86, kBoth, "We are all that stands between you", "and the city. It begins here."},
    {kDefender, 87, kVillain, "We wiped your kind out once, {them}.", "You won't come back."},
    {kDefender, 87, kHero, "The city is at peace now, {them},", "without your kind in it."},
    {kDefender, 91, kVillain, "I beat you before, {them}.", "This time I'll finish you."},
    {kDefender, 91, kHero, "I've beaten you before, {them},", "and I'll do it again."},
    {kDefender, 96, kVillain, "You got lucky last time, {them}.",
     "I've learnt from it. I'm ready."},
    {kDefender, 96, kHero, "You beat me last time, {them}.", "Today that changes."},
    {kDefender, 101, kBoth, "Heroes, villains... spare me, {them}.",
     "Your world is all black and white."},
    {kDefender, 111, kBoth, "Neutral is worse than wrong, {them}.", "I'll make you choose a side."},

    // The challenger, of another side, to the defender.
    {kChallenger, 1, kVillain, "{place} is mine now, {them}.", "You're not fit to hold it."},
    {kChallenger, 1, kHero, "I've come to bring justice", "to {place}, {them}."},
    {kChallenger, 16, kVillain, "I ruled {place} once, {them},",
     "and I'm taking back what's mine."},
    {kChallenger, 16, kHero, "I'm back, {them},", "to free {place} from you."},
    {kChallenger, 21, kVillain, "Call this leadership, {them}?",
     "This place needs a better ruler."},
    {kChallenger, 21, kHero, "Your evil rule over {place}", "ends today, {them}."},
    {kChallenger, 26, kVillain, "You lost {place} once, {them}.", "You'll lose it again."},
    {kChallenger, 26, kHero, "You were driven out before, {them}.",
     "Nobody in {place} wants you back."},
    {kChallenger, 31, kVillain, "You're all that stands between me", "and {place}, {them}."},
    {kChallenger, 31, kHero, "Stand aside, {them}.", "I'm freeing {place} from you."},
    {kChallenger, 41, kVillain, "We are {N}, you are {M}, {them}.",
     "You can't survive those odds."},
    {kChallenger, 41, kHero, "{N} of us, {M} of you, {them}.", "The odds say: leave {place}."},
    {kChallenger, 46, kVillain, "Even {ally} bows to me, {them}.", "Next, {place} will too."},
    {kChallenger, 46, kHero, "{ally} came with me, {them},", "to purge {place} of you."},
    {kChallenger, 51, kVillain, "We are {N} to your {M}, {them},", "and that's enough to win."},
    {kChallenger, 51, kHero, "Only {N} to your {M}, {them},", "but justice is on our side."},
    {kChallenger, 56, kVillain, "You and {ally} are both", "doomed, {them}."},
    {kChallenger, 56, kHero, "Pardon me, {them} and {ally}.", "I'm here to purge {place}."},
    {kChallenger, 62, kVillain, "My powers dwarf yours, {them}.", "Yield if you want to live."},
    {kChallenger, 62, kHero, "Your power won {place} once,", "but it won't defend it now, {them}."},
    {kChallenger, 63, kVillain, "I shrug off any attack, {them}.", "Resistance is pointless."},
    {kChallenger, 63, kHero, "You can't reach me, {them}.", "I'm beyond anything you have."},
    {kChallenger, 73, kVillain, "I know you're {super}, {them}.", "You can't hide from me."},
    {kChallenger, 73, kHero, "I know you're really {super}. You",
     "won't turn it loose on {place}."},
    {kChallenger, 74, kVillain, "I know who you are, {civilian}.", "You can't escape me."},
    {kChallenger, 74, kHero, "Leave {place}, {civilian},", "or everyone learns who you are."},
    {kChallenger, 81, kVillain, "We hold {P} of the city, {them}.", "Next we add {place}."},
    {kChallenger, 81, kHero, "We've freed {P} of the city, {them}.",
     "Now it's the turn of {place}."},
    {kChallenger, 82, kVillain, "Your heroes hold {P}, {them},", "but darkness wins in the end."},
    {kChallenger, 82, kHero, "Your villains hold {P}, {them},", "but I'll free {place} anyway."},
    {kChallenger, 84, kVillain, "{place} is your last refuge,", "and it will be your end, {them}."},
    {kChallenger, 84, kHero, "Lose {place}, {them}, and your", "villains have nothing left."},
    {kChallenger, 85, kVillain, "This is the last step, {them},", "to total rule of the city."},
    {kChallenger, 85, kHero, "Free {place}, and the whole", "city is free, {them}."},
    {kChallenger, 88, kBoth, "This war isn't over, {them}.", "As your side falls, ours rises."},
    {kChallenger, 91, kVillain, "I humbled you once, {them}.", "Now I want {place} too."},
    {kChallenger, 91, kHero, "A rematch, {them},", "with {place} as the prize."},
    {kChallenger, 101, kToHeroes, "Every ideology is dangerous,", "yours included, {them}."},
    {kChallenger, 101, kToOthers, "Hero or villain, {them},", "I reject both your moralities."},
    {kChallenger, 111, kVillain, "Neutral means hostile, {them}.", "Choose a side."},
    {kChallenger, 111, kHero, "A person without convictions", "is easily misled, {them}."},

    // A joiner to the enemy it goes for.
    {kJoinEnemy, 1, kVillain, "Started without me, {them}?", "Big mistake."},
    {kJoinEnemy, 1, kHero, "Sorry I'm late, {them}.", "I'm here to settle this."},
    {kJoinEnemy, 11, kBoth, "This fight was uneven, {them}.", "I've come to even it out."},
    {kJoinEnemy, 12, kBoth, "That's {N} against {M} now, {them}.", "Feel the difference?"},
    {kJoinEnemy, 81, kVillain, "We're keeping {place}, {them}.", "Get used to it."},
    {kJoinEnemy, 81, kHero, "I defend the people of {place}", "against your kind, {them}."},
    {kJoinEnemy, 82, kVillain, "I'm winning {place}", "for my side, {them}."},
    {kJoinEnemy, 82, kHero, "I've come to bring justice", "here, {them}."},
    {kJoinEnemy, 83, kVillain, "This is our last stronghold,", "and it will hold, {them}."},
    {kJoinEnemy, 83, kHero, "This is our last district,", "and I'll save it, {them}."},
    {kJoinEnemy, 84, kVillain, "I want to see the heroes' final", "defeat with my own eyes."},
    {kJoinEnemy, 84, kHero, "This is your last hold, {them},", "and I'm here to end it."},
    {kJoinEnemy, 85, kVillain, "One more fight and the villains", "rule the whole city, {them}."},
    {kJoinEnemy, 85, kHero, "One more fight and the heroes", "hold the whole city, {them}."},
    {kJoinEnemy, 87, kVillain, "We own every district, {them},", "and we're keeping it that way."},
    {kJoinEnemy, 87, kHero, "The whole city is free, {them},", "and it stays that way."},
    {kJoinEnemy, 88, kBoth, "Your side holds the whole city,", "but not for long, {them}."},

    // A joiner to the ally it stands by.
    {kJoinAlly, 1, kVillain, "Come on, {them},", "let's tear them apart together."},
    {kJoinAlly, 1, kHero, "I'm with you, {them}.", "You're not alone in this."},
    {kJoinAlly, 11, kBoth, "There, {them}.", "Now the sides are level."},
    {kJoinAlly, 12, kVillain, "We outnumber them now, {them}.", "Let's make it count."},
    {kJoinAlly, 12, kHero, "Numbers come first in this fight,", "{them}. Now we have them."},
    {kJoinAlly, 81, kBoth, "Hold {place} with me, {them}.", "We don't give an inch."},
    {kJoinAlly, 82, kVillain, "Let's take {place}, {them}.", "It's ripe for the picking."},
    {kJoinAlly, 82, kHero, "Let me help you free {place},", "{them}."},
    {kJoinAlly, 83, kVillain, "This is our last district, {them}.", "Defend it with everything."},
    {kJoinAlly, 83, kHero, "This is the heroes' last", "stronghold, {them}. Save it!"},
    {kJoinAlly, 84, kVillain, "This is our chance, {them},", "to finish the heroes for good."},
    {kJoinAlly, 84, kHero, "This is our chance, {them},", "to finish the villains for good."},
    {kJoinAlly, 85, kVillain, "Win here, {them},", "and the conquest is complete."},
    {kJoinAlly, 85, kHero, "Win here, {them}, and the", "city's liberation is complete."},
    {kJoinAlly, 86, kHero, "This is the heroes' last hope,", "{them}. We have to save it."},
    {kJoinAlly, 87, kVillain, "The heroes are beaten, {them}.", "Make sure they never return."},
    {kJoinAlly, 87, kHero, "The villains are beaten, {them}.", "Make sure they never return."},
    {kJoinAlly, 88, kBoth, "Here's our chance, {them},", "to win back some ground."},
};

// The threads each picker gives. A defender's side always rules the district and a
// challenger's never does, so 21, 84, 85 and 88 never reach a defender, nor 11, 83, 86 and 87
// a challenger.
constexpr int kDefenderThreads[] = {1,  11, 16, 26, 31, 41, 46, 51, 56, 62, 63,  64, 71,
                                    72, 73, 74, 81, 82, 83, 86, 87, 91, 96, 101, 111};
// Topics 64, 71, 72 and 96 have no kChallenger rows above: FindWarLine answers them with the
// defender's. Taking one out of that redirect means writing challenger rows for it first.
constexpr int kChallengerThreads[] = {1,  16, 21, 26, 31, 41, 46, 51, 56, 62, 63,  64, 71,
                                      72, 73, 74, 81, 82, 84, 85, 88, 91, 96, 101, 111};
// Both joining scenes share this list. It holds 83, 86 and 87, which a challenger never gets,
// together with 84, 85 and 88, which a defender never gets.
constexpr int kJoinThreads[] = {1, 11, 12, 81, 82, 83, 84, 85, 86, 87, 88};

// Scans for an exact match in all three keys and knows nothing of fallbacks, which are
// FindWarLine's work. If two rows had the same keys, the first would win and the second would
// never be said. The pointer leads into the constant table, so it stays valid for the whole run
// and is not the caller's to free.
const WarLine* Find(WarScene scene, int thread, WarVoice voice) {
  for (const WarLine& line : kLines)
    if (line.scene == scene && line.thread == thread && line.voice == voice) return &line;
  return nullptr;
}

// Wording for the data check's messages only; it follows "war promos: the " there, so it has to
// read on from an article.
const char* SceneName(WarScene scene) {
  switch (scene) {
    case kDefender:
      return "defender";
    case kChallenger:
      return "challenger";
    case kJoinEnemy:
      return "joiner to an enemy";
    case kJoinAlly:
      return "joiner to an ally";
  }
  // Reached only by a value outside the four scenes. An empty text rather than null keeps the
  // string joining in WarLineProblems valid.
  return "";
}

// Binds the shared measuring to this file's own name widths. The result is 0 both for an empty
// text and for an unknown name in braces, so a caller has to tell the two apart itself.
std::size_t Width(std::string_view line) { return FilledWidth(line, kFills); }

}  // namespace

std::span<const WarLine> WarLines() { return kLines; }

// The threads come without sign: each of them can be asked for as negative (villain) or positive
// (hero), and WarLineProblems tries both.
std::span<const int> WarThreads(WarScene scene) {
  switch (scene) {
    case kDefender:
      return kDefenderThreads;
    case kChallenger:
      return kChallengerThreads;
    case kJoinEnemy:
    case kJoinAlly:
      return kJoinThreads;
  }
  // An empty span for a value outside the enum, so a loop over it simply does nothing.
  return {};
}

// Settles the redirects first, then the two cases that hang on the defender's team, then the
// ordinary voices. For example, a challenger's thread -64 becomes topic 64 of the defender's
// scene, and the minus sign picks the villain row "You're too slow, {them},". The order matters:
// the later tests and the final search work with the scene and topic as redirected.
const WarLine* FindWarLine(WarScene scene, int thread, int defenderTeam) {
  // The sign is dropped only in topic. The original thread must stay untouched, since its sign
  // still chooses the voice further down.
  int topic = thread < 0 ? -thread : thread;
  // Topics both speakers of a challenge put alike, and a joiner's that sound like another.
  if (scene == kChallenger && (topic == 64 || topic == 71 || topic == 72 || topic == 96))
    scene = kDefender;
  // Topic 86 has a single joiner's row, the hero's to an ally. The other three combinations of
  // scene and sign would find nothing, so they take the words of 83, which has both voices in both
  // joining scenes.
  if (topic == 86 && (scene == kJoinEnemy || (scene == kJoinAlly && thread < 0))) topic = 83;
  // An independent defender gets this row whatever the thread's sign. Without the early return,
  // the search below would find the villain's or the hero's row for 83 instead.
  if (scene == kDefender && topic == 83 && defenderTeam == 0) return Find(scene, topic, kUnaligned);
  // The challenger's 101 has no villain, hero or kBoth row, so the general search would end in
  // null. The sign is ignored here as well: team 1 gets kToHeroes, and any other value, 0
  // included, gets kToOthers.
  if (scene == kChallenger && topic == 101)
    return Find(scene, topic, defenderTeam == 1 ? kToHeroes : kToOthers);
  // A specific voice is tried before the shared one, so a kBoth row can be narrowed by adding a
  // row for one sign. Thread 0 would count as a hero's, but no row has topic 0 and the result is
  // null.
  if (const WarLine* line = Find(scene, topic, thread < 0 ? kVillain : kHero)) return line;
  // The last resort, for example a defender's 81, which has one kBoth row for both signs. Null
  // from here means that the scene has no words for the thread.
  return Find(scene, topic, kBoth);
}

// Checks in two passes: first that whatever the pickers can give finds words, then that the words
// in the table fit. An empty result means that neither pass found anything; one text adds at most
// one message in the second pass.
std::vector<std::string> WarLineProblems() {
  std::vector<std::string> problems;
  for (WarScene scene : {kDefender, kChallenger, kJoinEnemy, kJoinAlly}) {
    for (int thread : WarThreads(scene)) {
      for (int sign : {-1, 1}) {
        // The team has to be varied because two topics read it: a defender's 83 takes the
        // kUnaligned row for team 0, and a challenger's 101 takes kToHeroes for team 1 and
        // kToOthers for 0 and 2. Trying a single team would leave some of those rows unasked for.
        for (int defenderTeam : {0, 1, 2}) {
          const WarLine* line = FindWarLine(scene, sign * thread, defenderTeam);
          if (line == nullptr) {
            problems.push_back(std::string("war promos: the ") + SceneName(scene) +
                               " has no words for thread " + std::to_string(sign * thread));
            // Leaves only the loop over teams, so a signed thread without words is reported once
            // and not up to three times. The other sign is still tried.
            break;
          }
        }
      }
    }
  }
  // Goes through the table itself rather than through FindWarLine, so a row is measured even if no
  // thread leads to it.
  for (const WarLine& line : kLines) {
    for (const char* text : {line.lineA, line.lineB}) {
      const std::size_t width = Width(text);
      const std::string where = std::string("war promos: the ") + SceneName(line.scene) +
                                ", thread " + std::to_string(line.thread) + ": \"" + text + "\"";
      // Emptiness has to be tested before the width, because Width gives 0 for an empty text too
      // and the message would then blame a name in braces. A width of exactly kBubbleChars still
      // passes.
      if (*text == '\0')
        problems.push_back(where + " is empty");
      else if (width == 0)
        problems.push_back(where + " names something unknown in braces");
      else if (width > kBubbleChars)
        problems.push_back(where + " is too long for the bubble");
    }
  }
  return problems;
}
