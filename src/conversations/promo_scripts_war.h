// The words of the war challenge and of joining a war: one bubble of two lines per scene,
// thread and voice. The war scripts (storylines/war_promos.h) pick the thread; this table only
// holds what is said for it.
//
// Lines may name: {them} the one spoken to, {place} the district, {N} and {M} the fighters of
// the speaker's and of the listener's side, {P} a side's share of the city, {ally} the third
// party and {him} its object pronoun, {super} and {civilian} the listener's two names.
#pragma once

#include <span>
#include <string>
#include <vector>

// Who says the line: the two speakers of a challenge, and a joiner to an enemy or to an ally.
enum class WarScene { kDefender, kChallenger, kJoinEnemy, kJoinAlly };

// The voice a line is written in. A negative thread speaks as a villain, a positive one as a
// hero; kBoth serves either sign. Two topics depend on the defender's team instead: an
// independent defender's last district, and an independent challenger facing Heroes or not.
enum class WarVoice { kVillain, kHero, kBoth, kUnaligned, kToHeroes, kToOthers };

struct WarLine {
  WarScene scene = WarScene::kDefender;
  int thread = 1;  // the topic, the thread's absolute value
  WarVoice voice = WarVoice::kBoth;
  const char* lineA = "";
  const char* lineB = "";
};

// Every line of the table, for the data check.
std::span<const WarLine> WarLines();
// The line for a signed thread, null when the scene has none. defenderTeam is the defender's
// team as the promo began.
const WarLine* FindWarLine(WarScene scene, int thread, int defenderTeam);
// The threads a scene's picker can give, by absolute value.
std::span<const int> WarThreads(WarScene scene);
// What is wrong with the table: a topic without words in a voice, an unknown name in braces,
// a line too long for the bubble.
std::vector<std::string> WarLineProblems();
