/*
 * Builds a constant table of conversations in which a speaker either says his piece or puts a
 * two-way question to the user. A row of kScripts leads to its pages of talk and, where it asks
 * something, on to a yes page or a no page. A page carries default wording, and its variants,
 * where later matches prevail over earlier ones, adapt it to teams, feelings or the argument.
 * Changes to the world stand beside the words, as acts on an answer's page or as the closing of a
 * whole script. The arrays refer to one another, so they are built from the bottom up.
 */
#include "conversations/promo_scripts_identity.h"

namespace {

using namespace promo_rows;
using enum PromoEffect;
using enum PromoIf;

// kEyesKept gets no short name and is written out below, which sets apart the pages that name no
// mood of their own.
constexpr int kAngry = kEyesAngry, kNeutral = kEyesNeutral, kHappy = kEyesHappy;

// Acts shared by several promos.
constexpr PromoConsequence kUserBefriends[] = {Relate(1, kAddressee, kSpeaker)};
// The addressee stands first and the speaker second, so it is the user's view of the speaker that
// drops by 1, not the reverse. Promos 201 and 227 share it as their closing.
constexpr PromoConsequence kUserFallsOut[] = {Relate(-1, kAddressee, kSpeaker)};
// Names no parties, unlike the two above, and so takes Relate's defaults. The refusals of 204, 205
// and 206 share it.
constexpr PromoConsequence kFallOut[] = {Relate(-1)};
// The user takes the speaker's team, then the relation rises by 1. The parties run the opposite
// way in k206YesActs, where it is the speaker who changes sides.
constexpr PromoConsequence kUserJoins[] = {Act(kJoinTeamOf, 0, kAddressee, kSpeaker), Relate(1)};

// 200: a friendly witness of the user's change; the argument is the change's counter.
constexpr PromoLines k200Lines[] = {{.when = kArgumentRaised,
                                     .lineA = "I love the costume, {1 civilian}!",
                                     .lineB = "You look just like {1 super}.",
                                     .gesture = 0}};
// This wording stands while the argument is not raised. Once it is, k200Lines replaces both lines
// and turns the gesture from -8 to 0. {1 civilian} and {1 super} both mean the user, so the text
// itself decides which of his names is spoken.
constexpr PromoPage k200[] = {{.eyes = kHappy,
                               .gesture = -8,
                               .lineA = "So you're the one behind '{1 super}'!",
                               .lineB = "Don't worry, I won't tell anybody.",
                               .variants = k200Lines}};

// 201: a hostile witness.
constexpr PromoLines k201Lines[] = {{kArgumentRaised, "I just saw you turn into a monster, {1}!",
                                     "Freaks like you should be put down!"}};
// The raised row gives no gesture, so -8 serves both sayings. It also calls the user plain {1},
// without choosing between his civilian and super names.
constexpr PromoPage k201[] = {{.eyes = kAngry,
                               .gesture = -8,
                               .lineA = "So you're the one behind '{1 super}'?",
                               .lineB = "You need to see a psychiatrist, {1 civilian}!",
                               .variants = k201Lines}};

// 209: a witness who dislikes the user.
constexpr PromoLines k209Lines[] = {{kArgumentRaised,
                                     "I always knew you were a freak, {1 civilian},",
                                     "but I can't take you seriously dressed like that!"}};
// Script 209 has no closing, and neither has 210: the talk reflects a feeling that is already
// there and leaves the relation as it was.
constexpr PromoPage k209[] = {{.eyes = kAngry,
                               .gesture = -8,
                               .lineA = "So I've found out your secret, '{1 super}'.",
                               .lineB = "Now I can hate you twice as much!",
                               .variants = k209Lines}};

// 210: a witness who likes the user.
constexpr PromoLines k210Lines[] = {{.when = kArgumentRaised,
                                     .lineA = "I thought I knew you, {1 civilian},",
                                     .lineB = "but I had no idea you were {1 super}!",
                                     .gesture = -6}};
// Only the raised row brings a gesture, -6. The happy eyes come from the page in both cases, since
// the row names none.
constexpr PromoPage k210[] = {{.eyes = kHappy,
                               .lineA = "So this is who {1 super} really is.",
                               .lineB = "I'll have to get to know you all over again, {1}!",
                               .variants = k210Lines}};

// 226 and 227: the one whose change the user saw, kindly or with hostility; the names are the
// speaker's own.
constexpr PromoLines k226Lines[] = {{.when = kArgumentRaised,
                                     .lineA = "Yes, I'm the one behind '{super}'.",
                                     .lineB = "I'm glad you finally know the truth, {1}.",
                                     .gesture = -16}};
// Mirrors 200, where the user's change was the one seen. Both close with kUserBefriends, so either
// way it is the user's liking for the speaker that grows.
constexpr PromoPage k226[] = {{.eyes = kHappy,
                               .gesture = -6,
                               .lineA = "You've seen me at my most vulnerable, {1}.",
                               .lineB = "I hope I can count on your support.",
                               .variants = k226Lines}};
constexpr PromoLines k227Lines[] = {{.when = kArgumentRaised,
                                     .lineA = "So now you know that I'm '{super}'.",
                                     .lineB = "Nobody will ever believe you, {1}!",
                                     .gesture = -8}};
// Shares its closing, kUserFallsOut, with 201. Both wordings are angry; the raised row changes the
// text and moves the gesture from -16 to -8.
constexpr PromoPage k227[] = {{.eyes = kAngry,
                               .gesture = -16,
                               .lineA = "That's right, {1}, it was me all along!",
                               .lineB = "Now you know what I'm capable of.",
                               .variants = k227Lines}};

// 230: suspicion of the user's double life.
constexpr PromoPage k230[] = {{.eyes = kHappy,
                               .gesture = -6,
                               .lineA = "Funny how {1 civilian} and {1 super}",
                               .lineB = "are never seen in the same place at the same time..."}};

// 204: a team-mate offers to be the user's sidekick.
constexpr PromoLines k204Lines[] = {
    {kSpeakerVillain, nullptr, "How about we rule this city side by side?"}};
// For a villain only the second line changes, because the nullptr in k204Lines leaves lineA alone:
// he says "We'd make a great team, {1}." and then "How about we rule this city side by side?".
// Heroes and independents both keep the offer to clean up the city.
constexpr PromoPage k204[] = {{.eyes = kHappy,
                               .gesture = -5,
                               .lineA = "We'd make a great team, {1}.",
                               .lineB = "How about we clean up this city together?",
                               .variants = k204Lines}};
// The user is the first party and the speaker the second. k207YesActs names them in the same order
// when the bond is undone.
constexpr PromoConsequence k204YesActs[] = {Act(kPartnerUp, 0, kAddressee, kSpeaker)};
// The act sits on this page and not in the script's closing, so that a refusal does not form the
// partnership as well.
constexpr PromoPage k204Yes[] = {{.eyes = kHappy,
                                  .lineA = "Great! Wherever you go, {1},",
                                  .lineB = "I'll be right there beside you!",
                                  .acts = k204YesActs}};
constexpr PromoPage k204No[] = {{.eyes = kAngry,
                                 .gesture = -16,
                                 .lineA = "Fine! I was only trying",
                                 .lineB = "to do you a favour!",
                                 .acts = kFallOut}};

// 207: a partner asks to end the partnership.
constexpr PromoConsequence k207YesActs[] = {Act(kSplitUp, 0, kAddressee, kSpeaker)};
// Neither answer costs goodwill here, unlike a refusal in 204: no page of this script carries a
// Relate.
constexpr PromoPage k207[] = {{.eyes = kNeutral,
                               .lineA = "I've enjoyed riding with you, {1},",
                               .lineB = "but isn't it time we went our separate ways?"}};
constexpr PromoPage k207Yes[] = {{.eyes = kHappy,
                                  .lineA = "It's probably best for both of us.",
                                  .lineB = "I've still got your back, {1}.",
                                  .acts = k207YesActs}};
// Having no acts, a refusal changes nothing: the two stay partners and their relation stays where
// it was.
constexpr PromoPage k207No[] = {{.eyes = kHappy,
                                 .lineA = "OK, I'll stay for now,",
                                 .lineB = "but I'll need some time alone eventually."}};

// 205: recruiting the user to the speaker's side; lines by the pair of teams at the start.
constexpr PromoLines k205Lines[] = {
    {.when = kSpeakerVillain,
     .lineA = "Why be the victim of evil, {1},",
     .lineB = "when you could be protected by it?",
     .also = kAddresseeHero},
    {.when = kSpeakerVillain,
     .lineA = "Get off the fence, {1}, and fight for",
     .lineB = "the only side that's going to survive!",
     .also = kAddresseeNone},
    {.when = kSpeakerHero,
     .lineA = "Why destroy this city, {1},",
     .lineB = "when you could help us liberate it?",
     .also = kAddresseeVillain},
    {.when = kSpeakerHero,
     .lineA = "You have no direction, {1}.",
     .lineB = "Why not help us fight for justice?",
     .also = kAddresseeNone},
    {.when = kSpeakerNone,
     .lineA = "The 'good' guys are just as bad, {1}.",
     .lineB = "Help me bring down the system!",
     .also = kAddresseeHero},
    {.when = kSpeakerNone,
     .lineA = "Picking sides is childish, {1}.",
     .lineB = "Why not think for yourself?",
     .also = kAddresseeVillain},
};
// k205Lines covers the six pairs of unlike teams, so this wording is left for two people of the
// same team, or of none. A villain who asks a hero says "Why be the victim of evil, {1}," instead.
// Those rows exclude one another, so their order carries no weight, unlike that of k205YesLines.
constexpr PromoPage k205[] = {{.eyes = kEyesKept,
                               .lineA = "Would you like to fight",
                               .lineB = "on the same side as me, {1}?",
                               .variants = k205Lines}};
// The first answer by the speaker's team, the second by the user's.
constexpr const char* kBecome[] = {"Yes, I want to become independent!",
                                   "Yes, I want to become a hero!",
                                   "Yes, I want to become a villain!"};
// Index 0 is independent, 1 hero and 2 villain, here and in kBecome, kSpeakerTeam and
// kAddresseeTeam alike. Offer reads all four by these numbers, so reordering one alone would pair
// answers with the wrong team.
constexpr const char* kRemain[] = {"No, I'd rather remain independent.",
                                   "No, I'd rather remain a hero.",
                                   "No, I'd rather remain a villain."};
constexpr PromoIf kSpeakerTeam[] = {kSpeakerNone, kSpeakerHero, kSpeakerVillain};
constexpr PromoIf kAddresseeTeam[] = {kAddresseeNone, kAddresseeHero, kAddresseeVillain};
constexpr PromoLines Offer(int speaker, int addressee) {
  return {.when = kSpeakerTeam[speaker],
          .lineA = kBecome[speaker],
          .lineB = kRemain[addressee],
          .also = kAddresseeTeam[addressee]};
}
// Eight of the nine pairs are listed. The ninth, (0, 0), needs no row, because optionA and optionB
// of script 205 already hold kBecome[0] and kRemain[0]. The equal pairs (1, 1) and (2, 2) do need
// theirs, or two heroes would be shown the answers about independence.
constexpr PromoLines k205Answers[] = {Offer(0, 1), Offer(0, 2), Offer(1, 0), Offer(1, 1),
                                      Offer(1, 2), Offer(2, 0), Offer(2, 1), Offer(2, 2)};
// More than one row can hold, and the last that does is spoken. A villain speaker while the heroes
// lead matches all three and admits to "a long way to go". Moved to the front, that third row
// would be overridden by "You're on the right side now, {1}."
constexpr PromoLines k205YesLines[] = {
    {kSpeakerVillain, "You're on the winning side now, {1}.",
     "It's only a matter of time before we rule!"},
    {kHeroesLead, "You're on the right side now, {1}.", "All you have to do is finish the job!"},
    {.when = kHeroesLead,
     .lineA = "We still have a long way to go,",
     .lineB = "but they stand no chance against you!",
     .also = kSpeakerVillain},
};
// Remains for a speaker who is no villain while the heroes do not lead. kUserJoins changes the
// user's team alone, so the kSpeakerVillain tests in the variants come out the same before and
// after it.
constexpr PromoPage k205Yes[] = {{.eyes = kEyesKept,
                                  .lineA = "It'll be an uphill struggle,",
                                  .lineB = "but with your help we can do it!",
                                  .acts = kUserJoins,
                                  .variants = k205YesLines}};
// Keyed to the speaker's team. An independent speaker matches neither row and keeps the page's
// words about somebody else's ideology.
constexpr PromoLines k205NoLines[] = {
    {kSpeakerVillain, "You'll either die a hero, {1},", "or live long enough to become a villain!"},
    {kSpeakerHero, "Then we'll cross swords, {1}.", "Whoever isn't with us is against us!"},
};
// The angry eyes and gesture -5 go with all three wordings, since the variants replace text alone.
constexpr PromoPage k205No[] = {{.eyes = kAngry,
                                 .gesture = -5,
                                 .lineA = "Then you'll die fighting",
                                 .lineB = "for somebody else's ideology, {1}!",
                                 .acts = kFallOut,
                                 .variants = k205NoLines}};

// 206: asking to join the user's side; the eyes follow the user's team at the start.
constexpr PromoLines k206Lines[] = {
    {.when = kAddresseeHero, .eyes = kHappy},
    {.when = kAddresseeVillain, .eyes = kAngry},
    {.when = kSpeakerNone,
     .lineA = "I've had no direction in life, {1},",
     .lineB = "but I'd like to help you fight for justice.",
     .also = kAddresseeHero},
    {.when = kSpeakerNone,
     .lineA = "Can I be part of your gang, {1},",
     .lineB = "and help bring this city to its knees?",
     .also = kAddresseeVillain},
    {.when = kSpeakerHero,
     .lineA = "There are no good guys, {1}.",
     .lineB = "Can I help you fight for independence?",
     .also = kAddresseeNone},
    {.when = kSpeakerHero,
     .lineA = "I'm tired of trying to 'save' this city.",
     .lineB = "Can I help you destroy it instead, {1}?",
     .also = kAddresseeVillain},
    {.when = kSpeakerVillain,
     .lineA = "I can't be good and I don't want to be evil.",
     .lineB = "Can I help you bring down the system, {1}?",
     .also = kAddresseeNone},
    {.when = kSpeakerVillain,
     .lineA = "I don't like the monster I've become, {1}.",
     .lineB = "If you forgive me, I'd like to make things right.",
     .also = kAddresseeHero},
};
constexpr PromoPage k206[] = {{.eyes = kNeutral,
                               .gesture = -16,
                               .lineA = "Would you let me fight",
                               .lineB = "alongside you, {1}?",
                               .variants = k206Lines}};
// Swapping the two parties would move the user, who is being asked, instead of the speaker who
// wants to join.
constexpr PromoConsequence k206YesActs[] = {Act(kJoinTeamOf, 0, kSpeaker, kAddressee), Relate(1)};
// The rows test the user's team because the speaker's is the one the act changes: a test on the
// speaker would depend on whether it was made before or after the joining.
constexpr PromoLines k206YesLines[] = {
    {.when = kAddresseeVillain,
     .lineA = "This is going to be fun!",
     .lineB = "I can't wait to unleash my dark side!",
     .eyes = kAngry},
    {.when = kAddresseeHero,
     .lineA = "Thanks, {1}!",
     .lineB = "I'm in better company already.",
     .eyes = kHappy},
};
// Left for a speaker who joins an independent user, hence "think for myself". Gesture -5 stays
// under the variants, which replace text and eyes only.
constexpr PromoPage k206Yes[] = {{.eyes = kNeutral,
                                  .gesture = -5,
                                  .lineA = "You're an inspiration, {1}.",
                                  .lineB = "You've taught me to think for myself!",
                                  .acts = k206YesActs,
                                  .variants = k206YesLines}};
constexpr PromoLines k206NoLines[] = {
    {kAddresseeVillain, "Now I know why", "they call you people monsters!"},
    {kAddresseeHero, "This is why people", "don't like 'heroes'!"},
};
// Stands when the user is independent, as neither row then holds. The refused speaker keeps his
// old team, for the only act is kFallOut.
constexpr PromoPage k206No[] = {{.eyes = kAngry,
                                 .lineA = "You really want the whole world",
                                 .lineB = "to be against you, don't you?",
                                 .acts = kFallOut,
                                 .variants = k206NoLines}};

// 221: the user's side rules every district; the speaker urges him to bring the struggle back.
constexpr PromoLines k221Lines[] = {
    {kAddresseeVillain, "You've brought chaos to every corner of the map.",
     "Can't you see how bad things are, {1}?"},
    {kAddresseeHero, "Every corner of the map is under control now.",
     "Can't you see how boring life is, {1}?"},
};
// Tests the speaker, where k221Lines tests the user, so the complaint and the proposal vary
// separately. A hero facing a villain opens with the chaos on the map and ends with restoring
// justice.
constexpr PromoLines k221Urge[] = {
    {kSpeakerVillain, "From this position of power, you could",
     "take the city back and rule it like a god!"},
    {kSpeakerHero, "You could put that same energy", "into restoring justice to this city!"},
};
// The default words of the first page suit an independent user, who has removed both sides; those
// of the second suit an independent speaker. The second page sets no mood of its own after the
// angry first one.
constexpr PromoPage k221[] = {{.eyes = kAngry,
                               .lineA = "Was it right to remove good AND evil",
                               .lineB = "from this city, {1}?",
                               .variants = k221Lines},
                              {.eyes = kEyesKept,
                               .gesture = -5,
                               .lineA = "Help me bring down the whole system",
                               .lineB = "and fight back for independence!",
                               .variants = k221Urge}};
// A refusal reads the same whatever was proposed, so script 221 and both rows of k221Answers use
// this one text.
constexpr const char* kKeepCity = "No, I like the city as it is.";
// Only the yes varies with the speaker's team. An independent speaker matches no row, which leaves
// the script's own optionA about independence.
constexpr PromoLines k221Answers[] = {
    {kSpeakerHero, "OK, let's bring back justice!", kKeepCity},
    {kSpeakerVillain, "OK, let's bring back chaos!", kKeepCity},
};
constexpr PromoLines k221YesLines[] = {
    {kSpeakerVillain, "A city that was taken once", "is easier to take again!"},
    {kSpeakerHero, "If you can change,", "then everybody can!"},
};
// kUserJoins takes the user off the side that rules every district, which is what the warning
// about the whole world rests on. Heroes and villains have their own wording; this one is for an
// independent speaker.
constexpr PromoPage k221Yes[] = {{.eyes = kEyesKept,
                                  .gesture = -5,
                                  .lineA = "I'm glad you've seen sense, {1},",
                                  .lineB = "but the whole world is against you now!",
                                  .acts = kUserJoins,
                                  .variants = k221YesLines}};
// Harsher than kFallOut: besides the drop of 1 it adds AngerAt, which the refusals of 204, 205 and
// 206 lack.
constexpr PromoConsequence k221NoActs[] = {Relate(-1), AngerAt()};
constexpr PromoPage k221No[] = {{.eyes = kAngry,
                                 .gesture = -5,
                                 .lineA = "The revolution will come, {1},",
                                 .lineB = "and it'll lead you if you don't lead it!",
                                 .acts = k221NoActs}};

// 225: a lasting rivalry; each reason that holds outweighs the one before.
constexpr PromoLines k225Lines[] = {
    {kSpeakerDislikes, "This city isn't big enough for both of us, {1}.",
     "Let's settle this once and for all!"},
    {kSameTeam, "We may be on the same side, {1},", "but we're never on the same page!"},
    {kSpeakerFond, "We were meant to be friends forever, {1},", "but familiarity breeds CONTEMPT!"},
    {kSpeakerLoves, "I once loved you, {1},", "but now all I feel is HATE!"},
    {kPartners, "We may be partners, {1},", "but I'm tired of living in your shadow!"},
};
// Heard only if none of the five reasons holds. Several may hold at once: a partner on the same
// team whom the speaker loves matches at least the second, fourth and fifth rows, and the fifth,
// about living in the user's shadow, is spoken. A new reason must therefore be placed by its
// weight.
constexpr PromoPage k225[] = {{.eyes = kAngry,
                               .gesture = -5,
                               .lineA = "I don't care who rules this city, {1},",
                               .lineB = "as long as you're no longer in it!",
                               .variants = k225Lines}};
// The relation falls by 11 where other promos take off 1, and the speaker then goes after the
// user. Script 225 asks no question, so no answer can avert this.
constexpr PromoConsequence k225Closing[] = {Relate(-11), Act(kPursue)};

// 234: a team-mate who dislikes the user offers peace.
constexpr PromoPage k234[] = {{.eyes = kAngry,
                               .gesture = -16,
                               .lineA = "We don't like each other, {1},",
                               .lineB = "but we're supposed to be on the same side."},
                              {.eyes = kHappy,
                               .gesture = -6,
                               .lineA = "Why don't we bury the hatchet",
                               .lineB = "and show a united front against the real enemy?"}};
// Calm() deals with the present anger and Relate(1) with the lasting relation; each alone would
// make only half a peace.
constexpr PromoConsequence k234YesActs[] = {Calm(), Relate(1)};
constexpr PromoPage k234Yes[] = {{.eyes = kHappy,
                                  .lineA = "I'm glad, {1}.",
                                  .lineB = "We may yet be good friends!",
                                  .acts = k234YesActs}};
// The same drop of 11 as in k225Closing, but without ordering a pursuit.
constexpr PromoConsequence k234NoActs[] = {Relate(-11)};
constexpr PromoPage k234No[] = {{.eyes = kAngry,
                                 .gesture = -5,
                                 .lineA = "That was your last chance",
                                 .lineB = "to leave here alive, {1}!",
                                 .acts = k234NoActs}};

// Rows stand in rising order of id, though the pages above are grouped by subject. Each row with
// options has both a yes and a no page; the others only speak. In 205 and 221 optionA and optionB
// are the defaults that answers replaces by team. Fields must be named in the order PromoScript
// declares them, or the row does not compile.
constexpr PromoScript kScripts[] = {
    {.id = 200, .talk = k200, .closing = kUserBefriends},
    {.id = 201, .talk = k201, .closing = kUserFallsOut},
    {.id = 204,
     .talk = k204,
     .optionA = "Sure, you can be my sidekick!",
     .optionB = "No, I don't need a sidekick.",
     .yes = k204Yes,
     .no = k204No},
    {.id = 205,
     .talk = k205,
     .optionA = kBecome[0],
     .optionB = kRemain[0],
     .yes = k205Yes,
     .no = k205No,
     .answers = k205Answers},
    {.id = 206,
     .talk = k206,
     .optionA = "Sure, you can join us!",
     .optionB = "No, we don't want you.",
     .yes = k206Yes,
     .no = k206No},
    {.id = 207,
     .talk = k207,
     .optionA = "OK, let's split up.",
     .optionB = "No, I need you by my side!",
     .yes = k207Yes,
     .no = k207No},
    {.id = 209, .talk = k209},
    {.id = 210, .talk = k210},
    {.id = 221,
     .talk = k221,
     .optionA = "OK, let's bring back independence!",
     .optionB = kKeepCity,
     .yes = k221Yes,
     .no = k221No,
     .answers = k221Answers},
    {.id = 225, .talk = k225, .closing = k225Closing},
    {.id = 226, .talk = k226, .closing = kUserBefriends},
    {.id = 227, .talk = k227, .closing = kUserFallsOut},
    {.id = 230, .talk = k230},
    {.id = 234,
     .talk = k234,
     .optionA = "OK, let's make peace.",
     .optionB = "No, it won't end until you die!",
     .yes = k234Yes,
     .no = k234No},
};

}  // namespace

// Nothing is copied: the span points at the static table, which is initialised at compile time. It
// is therefore valid at any moment, even while other files are starting up, and nobody has to free
// it.
std::span<const PromoScript> IdentityPromoScripts() { return kScripts; }
