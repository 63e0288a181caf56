/*
 * Tables for the promos a district's boss, a prisoner or a rescuer can start, as constant data
 * with no logic of its own. Each row of the script table points at page arrays, which in turn
 * point at their acts and line variants, so a runner follows spans from the row down. Talk-only
 * promos put their lasting effect in the closing acts, while the two cell promos ask a question
 * and put theirs in the reply pages. The spans own nothing, so the arrays must stay at namespace
 * scope, declared before the rows that name them.
 */
#include "conversations/promo_scripts_boss.h"

namespace {

using namespace promo_rows;
using enum PromoEffect;
using enum PromoIf;

constexpr int kAngry = kEyesAngry, kNeutral = kEyesNeutral, kHappy = kEyesHappy;

// Shared closing of 211 to 214: the relationship changes both ways, on the tick the promo ends by
// its own rows rather than while the page shows.
constexpr PromoConsequence kMakeFriends[] = {Relate(1)};
constexpr PromoConsequence kFallOut[] = {Relate(-1)};

// 211: the ruler has the district in hand.
constexpr PromoPage k211[] = {{.eyes = kHappy,
                               .gesture = -16,
                               .lineA = "I've got {place} under control, {1}.",
                               .lineB = "Why don't you go check out another region?"}};

// 212: a warning about an opponent, who may be found out on the spot.
constexpr PromoLines k212Lines[] = {
    {kSubjectHero, "Keep an eye on that hero called '{3}'.", nullptr},
    {kSubjectVillain, "Keep an eye on that villain called '{3}'.", nullptr},
    {kSubjectCouldChange, nullptr, "{He} could turn into '{super3}' at any moment!"},
};
// Checked on every tick of the page, so a subject who gets into civilian clothes while the lines
// show is still found out.
constexpr PromoConsequence k212Acts[] = {EveryTick(Act(kLearnChanger, 0, kAddressee, kSubject))};
constexpr PromoPage k212[] = {{.eyes = kAngry,
                               .gesture = -12,
                               .lineA = "Keep an eye on that trouble causer, '{3}'.",
                               .lineB = "{He} might try to take {place} from us!",
                               .acts = k212Acts,
                               .variants = k212Lines}};

// 213: who rules here, and how to take it.
constexpr PromoConsequence k213Acts[] = {EveryTick(Act(kLearnIdentity, 0, kAddressee, kSubject))};
// Unlike 212, the identity is learnt whatever the subject is wearing, since this act has no
// condition on his clothes.
constexpr PromoPage k213[] = {{.eyes = kHappy,
                               .gesture = -5,
                               .lineA = "Did you know {3} is the boss of {place}?",
                               .lineB = "If you follow my lead, we can take it from {him}!",
                               .acts = k213Acts}};

// 214: too many of the ruler's kind about.
constexpr PromoPage k214[] = {{.eyes = kAngry,
                               .gesture = -3,
                               .lineA = "Don't even think about taking {place}, {1}.",
                               .lineB = "By my calculations, there are too many {rulers} here!"}};

// 216: out of the cell for changing sides.
constexpr PromoLines k216Lines[] = {
    {kSpeakerVillain, "I could watch you die in there, {1},",
     "but bow down to me and I'll let you out."},
    {kSpeakerHero, "Have you learnt your lesson, {1}?", "Promise to be good and I'll let you out."},
};
// These lines stand only for a speaker of neither side; a hero or villain replaces both.
constexpr PromoPage k216[] = {{.eyes = kEyesKept,
                               .lineA = "Are you ready to see sense yet, {1}?",
                               .lineB = "Renounce your ideology and I'll let you out.",
                               .variants = k216Lines}};
// The prisoner is the addressee here, so he is role a of the cell and the team change. A value of
// 0 sets no side flags: he joins the speaker's present team, even if the two began on the same
// one.
constexpr PromoConsequence k216YesActs[] = {Act(kOpenCell, 0, kAddressee),
                                            Act(kJoinSide, 0, kAddressee, kSpeaker), Relate(1)};
constexpr PromoLines k216YesLines[] = {
    {kSpeakerVillain, "Now that you've known the darkness,", "you must make everyone fear it!"},
    {kSpeakerHero, "I'm glad you've seen the light, {1}.", "Today a new life begins!"},
};
// The variants test the speaker's team at the start, so the reply keeps the tone in which the
// question was put.
constexpr PromoPage k216Yes[] = {{.eyes = kEyesKept,
                                  .lineA = "It's a pity you had to be locked up",
                                  .lineB = "before you could see sense, {1}.",
                                  .acts = k216YesActs,
                                  .variants = k216YesLines}};
// No acts: refusing leaves the cell and the relationship as they were, unlike the refusal in 217.
constexpr PromoPage k216No[] = {
    {.eyes = kAngry, .lineA = "You had your chance, {1}.", .lineB = "Now you can rot in there!"}};

// 217: a prisoner of another side asks to be let out. He looks as the user's side would like.
constexpr PromoLines kUserSideEyes[] = {
    {.when = kAddresseeHero, .eyes = kHappy},
    {.when = kAddresseeVillain, .eyes = kAngry},
};
// The variants carry eyes only, and their null lines keep the page's words: a hero addressee turns
// neutral (2) into happy (3), a villain into angry (1), and one of neither side leaves it at 2.
constexpr PromoPage k217[] = {{.eyes = kNeutral,
                               .gesture = -16,
                               .lineA = "Please let me out of here, {1}!",
                               .lineB = "I'll fight for your side, I promise!",
                               .variants = kUserSideEyes}};
// Roles are the reverse of 216: the speaker is the prisoner, so he is freed and joins the
// addressee's team. He also becomes the addressee's partner, but only when the addressee has none.
constexpr PromoConsequence k217YesActs[] = {Act(kOpenCell, 0, kSpeaker),
                                            Act(kJoinSide, 0, kSpeaker, kAddressee), Relate(1),
                                            Act(kSidekick, 0, kSpeaker, kAddressee)};
constexpr PromoPage k217Yes[] = {{.eyes = kNeutral,
                                  .gesture = -5,
                                  .lineA = "Thank you, {1}! I've learnt my lesson.",
                                  .lineB = "You won't regret this!",
                                  .acts = k217YesActs,
                                  .variants = kUserSideEyes}};
// The relationship drops from the first line of the reply, the usual moment for a reply page.
constexpr PromoPage k217No[] = {{.eyes = kAngry,
                                 .gesture = -8,
                                 .lineA = "That's a big mistake, {1}.",
                                 .lineB = "If I ever get out, I'll make you pay!",
                                 .acts = kFallOut}};

// 218: a friend gets the user out.
constexpr PromoPage k218[] = {{.eyes = kHappy,
                               .lineA = "You don't belong in there, {1}.",
                               .lineB = "I'll help you get out of this prison!"}};
// Opening the cell waits for the end of the talk, and does nothing if it is no longer locked.
constexpr PromoConsequence k218Closing[] = {Act(kOpenCell, 0, kAddressee), Relate(1)};

// A row without options ends after its talk. Designated initialisers must follow the field order
// of PromoScript, so photoRole comes before closing. There is no row for 215.
constexpr PromoScript kScripts[] = {
    {.id = 211, .talk = k211, .closing = kMakeFriends},
    {.id = 212, .talk = k212, .photoRole = kSubject, .closing = kMakeFriends},
    {.id = 213, .talk = k213, .photoRole = kSubject, .closing = kMakeFriends},
    {.id = 214, .talk = k214, .closing = kMakeFriends},
    {.id = 216,
     .talk = k216,
     .optionA = "Yes, please let me out!",
     .optionB = "No, I'll never join you!",
     .yes = k216Yes,
     .no = k216No},
    {.id = 217,
     .talk = k217,
     .optionA = "OK, I'll let you out.",
     .optionB = "No, you can rot in there!",
     .yes = k217Yes,
     .no = k217No},
    {.id = 218, .talk = k218, .closing = k218Closing},
};

}  // namespace

// The span views static storage, so it stays valid for the whole run and callers need not copy the
// rows.
std::span<const PromoScript> BossPromoScripts() { return kScripts; }
