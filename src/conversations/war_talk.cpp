/*
 * Holds the lines spoken around a war outside the opening challenge, finds them by promo id, topic
 * and voice, and checks them. VoiceOfTeam turns a team into a voice, and FindWarTalk looks for a
 * row in that voice before settling for one that suits any speaker. A second table, kNeeds, lists
 * the topics that must have words and in how many voices; WarTalkProblems compares the two tables
 * in both directions, so neither can grow without the other. FilledWidth estimates a line's length
 * once its names are filled in, and the challenge's lines are measured with it too, against their
 * own list of widths.
 */
#include "conversations/war_talk.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

using enum TalkVoice;
using enum TalkVoices;

// The widest line the bubble holds in letters, as for the challenge's lines.
constexpr std::size_t kBubbleChars = 56;
// Charged for people's names and also for {mapname} and {reportname}, nine entries in all, so a
// change here moves the measured width of a large part of the table. {place} and {report} are
// counted longer, at 21.
constexpr std::size_t kNameWidth = 16;
// A key includes both braces, which is what keeps "{1}" from matching the start of "{1 super}" or
// "{1 civilian}"; the order of the entries therefore does not matter. A name that a line uses but
// this list lacks makes the whole line measure 0, and the check reports it. The array's size has
// to be raised along with a new entry.
constexpr std::array<LineFill, 19> kFills = {{{"{1}", kNameWidth},
                                              {"{2}", kNameWidth},
                                              {"{3}", kNameWidth},
                                              {"{1 civilian}", kNameWidth},
                                              {"{1 super}", kNameWidth},
                                              {"{civilian}", kNameWidth},
                                              {"{super}", kNameWidth},
                                              {"{place}", 21},
                                              {"{mapname}", kNameWidth},
                                              {"{report}", 21},
                                              {"{reportname}", kNameWidth},
                                              {"{N}", 2},
                                              {"{P}", 4},
                                              {"{trigger}", 18},
                                              {"{powerkey}", 21},
                                              {"{size}", 16},
                                              {"{power}", 16},
                                              {"{defence}", 16},
                                              {"{speed}", 16}}};

// A row is found by id, topic and voice. kAny is the fallback for a speaker whose own voice has no
// row: 1013 has a villain's row and a kAny row, and the latter speaks for heroes and independents
// alike. Ids 1010 and 1011 hold the same topics, so one thread has words for the loser and for the
// winner. Where a comment calls the lines answers, lineA and lineB are two choices and not one
// sentence; 1016 instead spreads its two answers over topics 2 and 3, with lineB left empty.
constexpr WarTalkLine kLines[] = {
    // 1004: a member of the other side gangs up on the user.
    {1004, 1, kAny, "{1}, you alone cause half", "of the trouble in this city."},
    {1004, 2, kAny, "That's why my side will throw", "everything it has at bringing you down."},

    // 1005: a fighter changes sides (voice: its new team).
    {1005, 1, kHero, "I'm through with injustice, {1}.", "From now on I fight to put it right."},
    {1005, 1, kVillain, "I won't fight for a lost cause, {1}.",
     "I'm going over to the winning side."},
    {1005, 2, kHero, "A hero now, {2}? Don't you know", "nice people finish last?"},
    {1005, 2, kVillain, "A villain now, {2}? That is the last", "choice you will ever make."},

    // 1006: a fighter walks out of the war.
    {1006, 1, kAny, "I'm done with this futile war, {1}.", "From now on I fight for myself."},

    // 1010: the loser's farewell to the winner, by thread.
    {1010, 1, kVillain, "I've had enough. {mapname}", "isn't worth dying for."},
    {1010, 1, kHero, "I'm sorry, I've done all I can.", "I'd rather live to fight another day."},
    {1010, 11, kVillain, "You'd better hope I don't survive,",
     "{1}, or I'll come back to haunt you."},
    {1010, 11, kHero, "What have you done to me, {1}?", "I can't believe my story ends like this."},
    {1010, 21, kVillain, "All right, I get the message, {1}!", "Take me in alive, not dead."},
    {1010, 21, kHero, "I can't take any more, {1}!", "There's nothing left to break."},
    {1010, 62, kAny, "Your power was too much this time,",
     "{1}, but there's always a bigger fish."},
    {1010, 63, kAny, "You're tougher than I thought, {1}.", "We'll find your weakness one day."},
    {1010, 64, kAny, "You were too fast this time, {1}.", "I'll catch up with you one day."},
    {1010, 65, kAny, "How could I lose to someone weaker?", "No mercy next time, {1}."},
    {1010, 66, kAny, "Beaten by such a fragile being?", "I'll crush you next time, {1}."},
    {1010, 67, kAny, "How could I lose to someone slower?", "You won't keep up next time, {1}."},
    {1010, 72, kAny, "I can't believe I lost as {super}!", "Now everyone will learn who I am."},
    {1010, 73, kAny, "You beat a mere mortal, {1}, but one", "day you'll answer to {super}."},
    {1010, 74, kAny, "I can't believe I lost as {super}!", "Now everyone will learn who I am."},
    {1010, 75, kAny, "What's happening to my powers?", "I can't go back to being ordinary!"},
    {1010, 91, kVillain, "Every time you foil me, {1},", "my final revenge grows sweeter."},
    {1010, 91, kHero, "What does it take to beat a monster",
     "like you? You'll meet your match, {1}."},
    {1010, 96, kVillain, "I've unleashed the monster in you.",
     "Thank me for last time's beating, {1}."},
    {1010, 96, kHero, "I won last time and now you have.", "When will this madness end, {1}?"},

    // 1011: the winner's taunt to the loser, by thread.
    {1011, 1, kVillain, "Sorry to see you go, {1}. I enjoyed", "using you as a punching bag."},
    {1011, 1, kHero, "Get out of my sight, {1}, before", "I'm no longer responsible."},
    {1011, 11, kVillain, "Embrace the darkness, {1}, and", "tell me what the other side is like."},
    {1011, 11, kHero, "It was you or me, {1}. Don't start", "what you can't finish."},
    {1011, 21, kVillain, "I love to hear you scream, {1}.", "Your broken bones are worthless now."},
    {1011, 21, kHero, "You made me go this far, {1}.", "Let this be a lesson to you."},
    {1011, 62, kAny, "Your powers were no match, {1}.", "Pick on someone your own size."},
    {1011, 63, kAny, "Is that all you have, {1}?", "I hoped for more of a challenge."},
    {1011, 64, kAny, "You're not fast enough, {1}.", "Back to the slow lane with you."},
    {1011, 65, kAny, "You may be stronger, {1}, but", "you're not clever enough to use it."},
    {1011, 66, kAny, "You may be tougher, {1}, but", "you were no match for my persistence."},
    {1011, 67, kAny, "You may be faster, {1}, but that", "only makes you likelier to crash."},
    {1011, 72, kAny, "Now the real face behind {1 super}",
     "shows, and I'll know whom to beat again."},
    {1011, 73, kAny, "You'd have done better as {1 super}.", "Bring your best next time, {1}."},
    {1011, 74, kAny, "Be yourself next time, {1 civilian},", "instead of hiding behind a mask."},
    {1011, 75, kAny, "Your powers are gone, {1 civilian}.", "You'll never be {1 super} again."},
    {1011, 91, kVillain, "I never tire of destroying you, {1},", "though my patience may run out."},
    {1011, 91, kHero, "How many times must we do this, {1}?", "You'll never have what it takes."},
    {1011, 96, kVillain, "You got lucky last time, {1},", "but your luck just ran out."},
    {1011, 96, kHero, "Now you know how it feels, {1}.", "I'll never let you win again."},

    // 1012: the loser to its ally (1 or 2: more are left; 3 or 4: the ally alone; odd: their
    // side rules the district).
    {1012, 1, kAny, "You'll have to do without me, {3}.", "Don't let them take {place}!"},
    {1012, 2, kAny, "You'll have to do without me, {3}.", "I hope you can still take {place}."},
    {1012, 3, kAny, "You're the only one left now, {3}.", "Don't let them take {place}!"},
    {1012, 4, kAny, "You're the only one left now, {3}.", "I hope you can still take {place}."},

    // 1013: the winner to its next opponent (1 next, 2 the last one left).
    {1013, 1, kVillain, "Another one down in {place}.", "You're next, {3}!"},
    {1013, 1, kAny, "One bad person fewer in {place}.", "You're next, {3}!"},
    {1013, 2, kVillain, "Another one down in {place}.", "You're the only one left, {3}!"},
    {1013, 2, kAny, "One bad person fewer in {place}.", "You're the only one left, {3}!"},

    // 1014: the loser's ally (1-4 to the loser: more left or alone, the district theirs to take
    // or to lose; 5 to the winner).
    {1014, 1, kAny, "Only {N} of us are left now, {1}.", "I doubt we can take {place}."},
    {1014, 2, kAny, "Only {N} of us are left now, {1}.", "Don't blame me if we lose {place}."},
    {1014, 3, kAny, "How could you leave me alone, {1}?", "I doubt I can take {place}."},
    {1014, 4, kAny, "How could you leave me alone, {1}?", "Don't blame me if I lose {place}."},
    {1014, 5, kAny, "You'll pay for taking out {1},", "{2}!"},

    // 1015: the winner's ally thanks the winner (1 more are left, 2 just one).
    {1015, 1, kAny, "Thanks for taking out {1}.", "Only {N} of them are left now, {2}."},
    {1015, 2, kAny, "Thanks for taking out {1}.", "Just one of them is left now, {2}."},

    // 1016: join or die (1 the offer, 2 the first answer, 3 the second, 4 and 5 the replies).
    {1016, 1, kVillain, "The end is near, {1}.", "Join me or die!"},
    {1016, 1, kHero, "It's over, {1}. Join us,", "and live."},
    {1016, 1, kFree, "It's over, {1}. You may live", "if you agree to end this war."},
    {1016, 2, kVillain, "I'll be one of the villains.", ""},
    {1016, 2, kHero, "I'll become a hero.", ""},
    {1016, 2, kFree, "I'll be an independent.", ""},
    {1016, 3, kVillain, "I'd rather die a villain!", ""},
    {1016, 3, kHero, "I'd rather die a hero!", ""},
    {1016, 3, kFree, "I'd rather die free!", ""},
    {1016, 4, kVillain, "All roads lead to darkness, {1}.", "Better sooner than later."},
    {1016, 4, kHero, "Sad circumstances, but it's good to",
     "fight with you rather than against you."},
    {1016, 4, kFree, "I'm glad you've seen sense, {1}.", "Right and wrong must go."},
    {1016, 5, kVillain, "I hoped you'd say that, {1}.", "Let me end your misery."},
    {1016, 5, kHero, "Then there's nothing more I can do.", "Your story ends here, {1}."},
    {1016, 5, kFree, "Your beliefs brought only pain, {1}.", "That's why my mission matters."},

    // 1017: a beaten foe begs to be spared and taken in (1 the plea, 2 the answers, 3 and 4 the
    // replies by the user's team).
    {1017, 1, kAny, "Think again, {1}! Let me live", "and I'll join your side."},
    {1017, 2, kAny, "All right, you can join us.", "No. You deserve to die."},
    {1017, 3, kVillain, "Villains aren't so bad after all.", "At least they get what they want."},
    {1017, 3, kHero, "Thanks for sparing me, {1}. It's good",
     "to fight with you rather than against."},
    {1017, 3, kFree, "You've inspired me to think", "for myself, {1}."},
    {1017, 4, kVillain, "Now I know why they call you", "monsters, {1}."},
    {1017, 4, kHero, "Heroes are hypocrites! You claim", "to be good but you don't forgive."},
    {1017, 4, kFree, "You never wanted peace, {1},", "only the city for yourself."},

    // 1020: the victory speech, by thread.
    {1020, 1, kVillain, "You can't stop us, {1}.", "Stay out of our business in future."},
    {1020, 1, kHero, "Have you learnt your lesson, {1}?", "Crime doesn't pay in {place}."},
    {1020, 1, kFree, "There's no good or evil here, {1}.", "Take your fairy tales somewhere else."},
    {1020, 21, kVillain, "This place belongs to me now, {1}.",
     "I'd better not catch you here again."},
    {1020, 21, kHero, "{place} is under new management.", "Your kind isn't welcome, {1}."},
    {1020, 21, kFree, "There's no more good or evil here.",
     "Take your fairy tales elsewhere, {1}."},
    {1020, 26, kVillain, "Thanks for keeping my throne warm.",
     "You're no king here any more, {1}."},
    {1020, 26, kHero, "Your reign of terror is over, {1}.",
     "My dream will replace your nightmare."},
    {1020, 81, kAny, "We own {P} of the city now, {1},", "and soon we'll rule it all."},
    {1020, 82, kAny, "There may be {P} of the city to go,",
     "{1}, but this victory changes everything."},
    {1020, 84, kAny, "Your story ends here, {1}.", "You have nowhere left to call home."},
    {1020, 85, kVillain, "With {place} I'm one step from", "ruling the world. I can taste it!"},
    {1020, 85, kHero, "With {place} we're one step from", "restoring order. I can't wait."},
    {1020, 87, kVillain, "Many villains talk of ruling the",
     "world, {1}. Few achieve it as I have."},
    {1020, 87, kHero, "Order is restored to every corner",
     "of the city. People can live in peace."},
    {1020, 87, kFree, "Sanity is restored to a city once", "drunk on your fairy tales, {1}."},

    // 1021 to 1025: the loser concedes, a vanished last fighter, and the winner and its ally.
    {1021, 1, kAny, "You win, {1}. If this place means", "that much to you, you can have it."},
    {1022, 1, kAny, "Where did {1 super} disappear to?", "{place} is mine now."},
    {1023, 1, kAny, "Thanks for the assist, {1}.", "Without you this would have failed."},
    {1024, 1, kAny, "Great work, {1}!", "We kept {place} thanks to you."},
    {1024, 2, kAny, "Great work, {1}!", "{mapname} is ours now."},
    {1025, 1, kAny, "We make a good team, {1}.", "Why not make it permanent?"},
    {1025, 2, kAny, "You can be my sidekick.", "I don't need a sidekick."},
    {1025, 3, kAny, "I'll go wherever you go, {1}.", "Twice the progress together!"},
    {1025, 4, kAny, "I understand, {1}. I hope we work", "together again some day."},

    // 1030 to 1036: the report of a battle the user lost.
    {1030, 1, kAny, "Sorry we lost you in the fight, {1},", "but we held {report}."},
    {1031, 1, kAny, "Sorry to tell you, {1}: we lost", "{report} in that battle."},
    {1032, 1, kAny, "Sorry you missed it, {1},", "but we took {report}!"},
    {1033, 1, kAny, "Nobody came out of that one well, {1}.", "We failed to take {report}."},
    {1034, 1, kAny, "{reportname} is ours now, {1},", "but this prison cell belongs to you."},
    {1034, 2, kAny, "Rot behind bars while we take", "back the remainder of the city."},
    {1035, 1, kAny, "This is where you end up for trying", "to take what doesn't belong to you."},
    {1035, 2, kAny, "Think yourself lucky to be alive.", "This is a fate worse than death."},
    {1036, 1, kAny, "You're my prisoner now, {1},", "and you deserve a fate worse than death."},
    {1036, 2, kAny, "I wonder how much trouble you can", "cause now that you're locked up, {1}."},

    // 1040, 1041: the user is stopped at the door of a war (1 the question, 2 the answers, 3
    // and 4 the replies).
    {1040, 1, kAny, "Leaving so soon, {1}? Wherever", "you go, I will find you."},
    {1040, 2, kAny, "I'm not going anywhere, {2}.", "You can have {mapname}."},
    {1040, 3, kAny, "You should have run while you could.", "Now you'll never get out alive!"},
    {1040, 4, kAny, "Show your face here again, {1},", "and you'll find me in charge."},
    {1041, 1, kAny, "Where do you think you're going?", "We'll lose {place} without you!"},
    {1041, 2, kAny, "I'm not going anywhere, {2}.", "Let them have {mapname}."},
    {1041, 3, kAny, "Glad to hear it, {1}. Now let's", "drive them out of {place}."},
    {1041, 4, kAny, "Then {place} is as good as lost.", "Whose side are you really on, {1}?"},

    // 1042, 1043: the ruling side refuses the time machine and the mirror or wardrobe.
    {1042, 1, kAny, "The time machine belongs to us.", "People like you can't be trusted with it."},
    {1042, 2, kAny, "You'll have to take the time machine", "out of our hands first, {1}."},
    {1043, 1, kAny, "That mirror belongs to us, {1}.", "People like you may not use it."},
    {1043, 2, kAny, "That wardrobe belongs to us, {1}.", "You have no business in there."},

    // 1050: the awakening of new powers (1 and 2 the first thought, 3 to 11 the thoughts of the
    // user's person, 12 the new name, 13 and 14 to the attacker).
    {1050, 1, kAny, "What's happening to me?", "I don't feel like {1 civilian} any more."},
    {1050, 2, kAny, "What's happening to me?", "It seems I have my powers back!"},
    {1050, 3, kAny, "I'm {size} and {power},", "{defence} and {speed} than before."},
    {1050, 4, kAny, "I could unleash '{trigger}'", "with the {powerkey}."},
    {1050, 5, kAny, "I could jump high by double-tapping", "and holding the RUN button."},
    {1050, 6, kAny, "I could fly by double-tapping", "and holding the RUN button."},
    {1050, 7, kAny, "I can take this form whenever I have", "enough power and touch my portrait."},
    {1050, 8, kAny, "I can take this form with enough", "power and the left thumbstick button."},
    {1050, 9, kAny, "I can take this form whenever I have", "enough power, with the CTRL key."},
    {1050, 10, kAny, "I can never change back. I'll stay", "this way until the day I die."},
    {1050, 11, kAny, "I have no control over when and", "where I turn into this monster!"},
    {1050, 12, kVillain, "In this form they'll call me '{1 super}',",
     "and I won't stop till evil rules!"},
    {1050, 12, kHero, "In this form they'll call me '{1 super}',",
     "and I'll bring justice to the city."},
    {1050, 12, kFree, "In this form they'll call me '{1 super}',", "and I'll end this futile war."},
    {1050, 13, kVillain, "Thank you for unlocking my full", "potential, {2}. I'm at your service."},
    {1050, 13, kHero, "Thank you for showing me the truth,",
     "{2}. Now to save the rest of the city."},
    {1050, 13, kFree, "Thanks for waking me up, {2}.", "Now let's bring the system down."},
    {1050, 14, kVillain, "You'll pay for turning me into", "this monster, {2}!"},
    {1050, 14, kHero, "Careful what you wish for, {2}.", "You've only made me more powerful."},
    {1050, 14, kFree, "I might as well start with you,", "{2}, so nobody else suffers this."},
};

// Kept apart from kLines on purpose of the check: a row missing there can only be noticed if
// something else says that it should exist. kSigned asks for a hero's and a villain's words,
// kTeams for an independent's as well, and otherwise a kAny row is wanted. The last field marks a
// pair of answers; kOne is written out in such rows because the flag comes after it. A new topic
// needs a row in both tables, or WarTalkProblems reports it as wordless or as never asked for.
constexpr WarTalkNeed kNeeds[] = {
    {1004, 1},
    {1004, 2},
    {1005, 1, kSigned},
    {1005, 2, kSigned},
    {1006, 1},
    {1010, 1, kSigned},
    {1010, 11, kSigned},
    {1010, 21, kSigned},
    {1010, 62},
    {1010, 63},
    {1010, 64},
    {1010, 65},
    {1010, 66},
    {1010, 67},
    {1010, 72},
    {1010, 73},
    {1010, 74},
    {1010, 75},
    {1010, 91, kSigned},
    {1010, 96, kSigned},
    {1011, 1, kSigned},
    {1011, 11, kSigned},
    {1011, 21, kSigned},
    {1011, 62},
    {1011, 63},
    {1011, 64},
    {1011, 65},
    {1011, 66},
    {1011, 67},
    {1011, 72},
    {1011, 73},
    {1011, 74},
    {1011, 75},
    {1011, 91, kSigned},
    {1011, 96, kSigned},
    {1012, 1},
    {1012, 2},
    {1012, 3},
    {1012, 4},
    {1013, 1, kSigned},
    {1013, 2, kSigned},
    {1014, 1},
    {1014, 2},
    {1014, 3},
    {1014, 4},
    {1014, 5},
    {1015, 1},
    {1015, 2},
    {1016, 1, kTeams},
    {1016, 2, kTeams, true},
    {1016, 3, kTeams, true},
    {1016, 4, kTeams},
    {1016, 5, kTeams},
    {1017, 1},
    {1017, 2, kOne, true},
    {1017, 3, kTeams},
    {1017, 4, kTeams},
    {1020, 1, kTeams},
    {1020, 21, kTeams},
    {1020, 26, kSigned},
    {1020, 81},
    {1020, 82},
    {1020, 84},
    {1020, 85, kSigned},
    {1020, 87, kTeams},
    {1021, 1},
    {1022, 1},
    {1023, 1},
    {1024, 1},
    {1024, 2},
    {1025, 1},
    {1025, 2, kOne, true},
    {1025, 3},
    {1025, 4},
    {1030, 1},
    {1031, 1},
    {1032, 1},
    {1033, 1},
    {1034, 1},
    {1034, 2},
    {1035, 1},
    {1035, 2},
    {1036, 1},
    {1036, 2},
    {1040, 1},
    {1040, 2, kOne, true},
    {1040, 3},
    {1040, 4},
    {1041, 1},
    {1041, 2, kOne, true},
    {1041, 3},
    {1041, 4},
    {1042, 1},
    {1042, 2},
    {1043, 1},
    {1043, 2},
    {1050, 1},
    {1050, 2},
    {1050, 3},
    {1050, 4},
    {1050, 5},
    {1050, 6},
    {1050, 7},
    {1050, 8},
    {1050, 9},
    {1050, 10},
    {1050, 11},
    {1050, 12, kTeams},
    {1050, 13, kTeams},
    {1050, 14, kTeams},
};

// Matches the voice exactly, so asking for kHero does not find a kAny row; that step belongs to
// FindWarTalk. With two rows of the same keys the first one wins. The pointer leads into the
// constant table and stays valid for the whole run.
const WarTalkLine* Find(int id, int topic, TalkVoice voice) {
  for (const WarTalkLine& line : kLines)
    if (line.id == id && line.topic == topic && line.voice == voice) return &line;
  return nullptr;
}

// Completes the message "has no words in ... voice", which is why the texts carry an article and a
// possessive.
const char* VoiceName(TalkVoice voice) {
  switch (voice) {
    case kHero:
      return "a hero's";
    case kVillain:
      return "a villain's";
    case kFree:
      return "an independent's";
    case kAny:
      break;
  }
  // kAny comes here by its break, as would a value outside the enum, and the message then reads
  // "has no words in any voice".
  return "any";
}

}  // namespace

// Only 1 and 2 have a side. Any other number, 0 and negative ones included, speaks as an
// independent.
TalkVoice VoiceOfTeam(int team) { return team == 1 ? kHero : team == 2 ? kVillain : kFree; }

// Prefers the speaker's own voice. For id 1013, topic 1, kVillain gets "Another one down in
// {place}.", while kHero has no row of its own and gets the kAny one, "One bad person fewer in
// {place}." The result can be null even for a topic that exists: 1020, topic 26, has only a
// villain's and a hero's row, so kFree finds nothing.
const WarTalkLine* FindWarTalk(int id, int topic, TalkVoice voice) {
  if (const WarTalkLine* line = Find(id, topic, voice)) return line;
  // If the caller asked for kAny in the first place, this repeats the same search and gives null
  // again.
  return Find(id, topic, kAny);
}

std::span<const WarTalkLine> WarTalkLines() { return kLines; }
std::span<const WarTalkNeed> WarTalkNeeds() { return kNeeds; }

// Counts plain characters as 1 and a known name in braces as the width its entry gives, so "Great
// work, {1}!" measures 12 + 16 + 1 = 29. The result 0 means an empty line or one with an unknown
// name, and the caller has to know which. No key may be empty: it would match at every brace
// without moving the position on, and the loop would not end. Characters are counted as bytes, so
// a letter stored in several bytes counts several times.
std::size_t FilledWidth(std::string_view line, std::span<const LineFill> fills) {
  std::size_t width = 0;
  // The loop has no step of its own because the two branches advance by different amounts: one
  // character for plain text, the whole key for a name.
  for (std::size_t at = 0; at < line.size();) {
    if (line[at] != '{') {
      ++width, ++at;
      continue;
    }
    // Compares from the brace onwards and takes the first entry whose key the rest of the line
    // starts with. A misspelt name or a brace left unclosed matches none of them.
    const auto fill = std::find_if(fills.begin(), fills.end(), [&](const LineFill& f) {
      return line.substr(at).starts_with(f.key);
    });
    // Gives up on the whole line, dropping the width counted so far. A partial sum would look like
    // a valid short line, whereas 0 cannot come from a line with text in it, as long as the fills
    // have widths above 0.
    if (fill == fills.end()) return 0;
    width += fill->width;
    // Skips the closing brace too, as it is part of the key; the letters inside the braces are
    // thus never counted as text.
    at += fill->key.size();
  }
  return width;
}

// Measures with this file's widths. The challenge's lines have names of their own, such as {them},
// which would give 0 here.
std::size_t WarTalkWidth(std::string_view line) { return FilledWidth(line, kFills); }

// The first pass goes from kNeeds to the lines and finds missing or half-empty ones; the second
// goes from the lines to kNeeds and finds rows that nothing asks for, then measures the texts.
// Problems are gathered rather than stopping at the first, so one run shows them all; an empty
// result means none were found.
std::vector<std::string> WarTalkProblems() {
  std::vector<std::string> problems;
  for (const WarTalkNeed& need : kNeeds) {
    const std::string where =
        "war promos: " + std::to_string(need.id) + ", topic " + std::to_string(need.topic);
    static constexpr TalkVoice kEachTeam[] = {kHero, kVillain, kFree},
                               kEachSign[] = {kHero, kVillain}, kAll[] = {kAny};
    // Starts from the single voice kAny, which stays in place for a need that is neither kTeams
    // nor kSigned. The span only views the constant arrays above, so switching between lists of
    // different lengths copies nothing.
    std::span<const TalkVoice> voices = kAll;
    if (need.voices == kTeams) voices = kEachTeam;
    if (need.voices == kSigned) voices = kEachSign;
    for (TalkVoice voice : voices) {
      // Uses the public lookup and not Find, so a kAny row may stand in for a missing voice. That
      // is how 1013 meets kSigned with a villain's row and a kAny row. One side effect is that a
      // faulty kAny row can be reported once for each voice that falls back on it.
      const WarTalkLine* line = FindWarTalk(need.id, need.topic, voice);
      if (line == nullptr) {
        problems.push_back(where + " has no words in " + VoiceName(voice) + " voice");
        // The tests below read through line, so a missing row has to leave the round here; the
        // remaining voices are still tried.
        continue;
      }
      // A question's answer alone (the two answers by different voices) has no second line.
      const bool single = need.answers && need.voices == kTeams;
      if (*line->lineA == '\0' || (!single && *line->lineB == '\0'))
        problems.push_back(where + " has an empty line");
      // The reverse rule for those rows: a second text would put two answers where the voice has
      // just one to give.
      if (single && *line->lineB != '\0') problems.push_back(where + " holds one answer, not two");
    }
  }
  for (const WarTalkLine& line : kLines) {
    // Compares only id and topic. The voice is left out, so a row passes here as soon as its topic
    // is listed, whichever voices the need asks for.
    const bool needed = std::any_of(std::begin(kNeeds), std::end(kNeeds), [&](const auto& n) {
      return n.id == line.id && n.topic == line.topic;
    });
    const std::string where =
        "war promos: " + std::to_string(line.id) + ", topic " + std::to_string(line.topic);
    if (!needed) problems.push_back(where + " is never asked for");
    for (const char* text : {line.lineA, line.lineB}) {
      // Whether a text may be empty was settled in the first pass, where the need is known.
      // Without this skip, the empty second lines of 1016 would measure 0 and be reported for an
      // unknown name.
      if (*text == '\0') continue;
      const std::size_t width = WarTalkWidth(text);
      const std::string said = where + ": \"" + text + "\"";
      // With empty texts already skipped, 0 can only come from a name that kFills lacks. Otherwise
      // the estimate is held against the bubble: "{defence} and {speed} than before." counts 16 +
      // 5 + 16 + 13 = 50 and passes, as would a line of exactly 56.
      if (width == 0)
        problems.push_back(said + " names something unknown in braces");
      else if (width > kBubbleChars)
        problems.push_back(said + " is too long for the bubble");
    }
  }
  return problems;
}
