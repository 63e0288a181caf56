/*
 * Keeps conversations about gaining, losing and passing on powers as compile-time tables, returned
 * as one view. In each offer the talk only asks; the changes hang on the page of the chosen
 * answer, so nothing happens to anyone until the user has decided. Accepting always raises the
 * relation by 1 beside the main effect, while refusing costs nothing, 1 or 11 depending on the
 * offer. Where villains, team-mates and others make the same offer in different words, variants
 * replace parts of the page and the effects stay the same. Rows 215 and 222 are plain talk with no
 * answers.
 */
#include "conversations/promo_scripts_powers.h"

namespace {

using namespace promo_rows;
using enum PromoEffect;
using enum PromoIf;

// Short names for the faces set here. Pages that must not touch the face write kEyesKept in full.
constexpr int kAngry = kEyesAngry, kNeutral = kEyesNeutral, kHappy = kEyesHappy;
// Positive, while the other non-zero gestures in these tables are negative. Keep the sign when
// copying a gesture from one page to another.
constexpr int kHappyPose = 481;  // gesture pose

// The mild price of a refusal, shared by 220, 223, 224, 232 and 233. It mirrors the 1 gained by
// accepting.
constexpr PromoConsequence kFallOut[] = {Relate(-1)};
// The heavy price, eleven times the mild one, for refusing to take over or hand on an identity in
// 228 and 229.
constexpr PromoConsequence kHateUser[] = {Relate(-11)};

// 215: a story begins without powers; the user thinks aloud.
constexpr PromoPage k215[] = {
    {.role = kAddressee,
     .eyes = kAngry,
     .gesture = -12,
     .lineA = "This city was civilized before those mutants",
     .lineB = "started fighting over every region."},
    {.role = kAddressee,
     .eyes = kAngry,
     .gesture = -16,
     .lineA = "If I can't end this futile war,",
     .lineB = "I'll have to learn some of those powers."},
    {.role = kAddressee,
     .eyes = kHappy,
     .lineA = "But I don't feel very powerful right now.",
     .lineB = "I'll be lucky to survive another day!"},
};

// 222: the powers gone after a defeat.
constexpr PromoPage k222[] = {{.role = kAddressee,
                               .eyes = kAngry,
                               .gesture = -6,
                               .lineA = "What's happened to me?",
                               .lineB = "It feels as if my powers are gone..."}};

// 219 and 220: lost powers given back, by a team-mate or for a price.
constexpr PromoPage kLostPowers = {.eyes = kAngry,
                                   .gesture = -8,
                                   .lineA = "Have you lost your powers, {1}?",
                                   .lineB = "I remember when you were '{1 super}'."};
// The first page is a copy of kLostPowers, which also opens 220, so a change to it shows in both.
// It quotes the addressee's super name although the powers are gone, so that name must still be
// known at this point.
constexpr PromoPage k219[] = {kLostPowers,
                              {.eyes = kHappy,
                               .gesture = -16,
                               .lineA = "I could get your powers back for you,",
                               .lineB = "if you want to return to that life."}};
// Nobody changes sides here, unlike in 220, because this offer comes from a team-mate. The 0 only
// fills the value's place before the target.
constexpr PromoConsequence k219YesActs[] = {Act(kRestorePowers, 0, kAddressee), Relate(1)};
constexpr PromoPage k219Yes[] = {{.eyes = kHappy,
                                  .lineA = "No problem! It will be worth it",
                                  .lineB = "to see '{1 super}' again.",
                                  .acts = k219YesActs}};
// A whole page kept as a constant so that two refusals can share its words: 219 uses it as it
// stands, 220 takes just the two lines.
constexpr PromoPage kNormalLife = {.eyes = kNeutral,
                                   .lineA = "It's your life, {1}.",
                                   .lineB = "Maybe one day you'll change your mind."};
// No effects: a team-mate takes the refusal without any loss of standing.
constexpr PromoPage k219No[] = {kNormalLife};
// Replaces both lines of the second page when the speaker is a villain. The page's own lines are
// then left for everyone else.
constexpr PromoLines k220Lines[] = {
    {kSpeakerVillain, "I could get your powers back for you,", "if you would bow down to me!"}};
// The second page keeps the face instead of setting one, because the same page serves a wary
// helper and a gloating villain.
constexpr PromoPage k220[] = {kLostPowers,
                              {.eyes = kEyesKept,
                               .gesture = -16,
                               .lineA = "I could get your powers back, if I could",
                               .lineB = "trust you to use them properly.",
                               .variants = k220Lines}};
// The addressee is named before the speaker, so it is the user who goes over to the speaker's
// side, and that is the price of the powers. Reversing the two would make the helper join the
// user.
constexpr PromoConsequence k220YesActs[] = {Act(kJoinSide, kSideAtStart, kAddressee, kSpeaker),
                                            Act(kRestorePowers, 0, kAddressee), Relate(1)};
// Only the words differ for a villain; joining, restoring and the relation apply whichever wording
// is shown.
constexpr PromoLines k220YesLines[] = {{kSpeakerVillain, "You were wise to sell your soul, {1}.",
                                        "I'll make you more powerful than ever!"}};
constexpr PromoPage k220Yes[] = {{.eyes = kEyesKept,
                                  .gesture = -5,
                                  .lineA = "Power brings responsibility, {1},",
                                  .lineB = "so use yours wisely this time.",
                                  .acts = k220YesActs,
                                  .variants = k220YesLines}};
// Built from the words of kNormalLife rather than copied whole, since this speaker is angry and
// the refusal costs 1. Anything else added to kNormalLife, such as a gesture, would reach 219 but
// not this page.
constexpr PromoPage k220No[] = {
    {.eyes = kAngry, .lineA = kNormalLife.lineA, .lineB = kNormalLife.lineB, .acts = kFallOut}};

// 223 and 224: a power or flight taught, to a team-mate or on trust (or on bended knee).
constexpr PromoLines k223Lines[] = {
    {.when = kSpeakerVillain, .lineB = "if you would bow down to me!"},
    {.when = kSameTeam,
     .lineA = "We're on the same side, {1}.",
     .lineB = "Would you like me to teach you '{power}'?",
     .eyes = kHappy,
     .gesture = 0},
};
constexpr PromoPage k223[] = {{.eyes = kEyesKept,
                               .gesture = -5,
                               .lineA = "I could teach you '{power}', {1},",
                               .lineB = "if I could trust you to use it.",
                               .variants = k223Lines}};
// The flag differs from 220's because this offer can also come from someone already on the user's
// side. The 0 doesn't say which power is taught: the table never names it, so whoever fills in
// {power} and whoever applies the lesson must mean the same one. The speaker is passed last, as
// the teacher.
constexpr PromoConsequence k223YesActs[] = {Act(kJoinSide, kSideIfApart, kAddressee, kSpeaker),
                                            Relate(1), Act(kLearnPower, 0, kAddressee, kSpeaker)};
// The button is written into the words, so a change of controls means changing this text too.
constexpr PromoPage k223Yes[] = {{.eyes = kHappy,
                                  .gesture = -5,
                                  .lineA = "No problem! Just press the 'S' button",
                                  .lineB = "to use it while you're in costume.",
                                  .acts = k223YesActs}};
// Costs 1 even when the offer came from a team-mate, because the refusal has no variants.
constexpr PromoPage k223No[] = {{.eyes = kAngry,
                                 .gesture = -8,
                                 .lineA = "It's up to you, {1}.",
                                 .lineB = "Just hope you're never on the receiving end!",
                                 .acts = kFallOut}};
// Follows the variants of 223 with flight in place of a named power, so a change of tone in one
// usually belongs in the other.
constexpr PromoLines k224Lines[] = {
    {.when = kSpeakerVillain, .lineB = "if you would bow down to me!"},
    {.when = kSameTeam,
     .lineA = "We're on the same side, {1}.",
     .lineB = "Would you like me to teach you to {flight}?",
     .eyes = kHappy,
     .gesture = 0},
};
constexpr PromoPage k224[] = {{.eyes = kEyesKept,
                               .gesture = -5,
                               .lineA = "I could teach you how to {flight}, {1},",
                               .lineB = "if I could trust you with it.",
                               .variants = k224Lines}};
// The same three steps as for a taught power, with the flight effect last. Keep the two lists in
// step if the terms of teaching change.
constexpr PromoConsequence k224YesActs[] = {Act(kJoinSide, kSideIfApart, kAddressee, kSpeaker),
                                            Relate(1), Act(kLearnFlight, 0, kAddressee, kSpeaker)};
// Names its key in the text, like the page for a taught power.
constexpr PromoPage k224Yes[] = {{.eyes = kHappy,
                                  .lineA = "Simply double-tap 'R' to take off!",
                                  .lineB = "You can hold it to keep ascending.",
                                  .acts = k224YesActs}};
// No gesture is set here, unlike in 223, but the price is the same.
constexpr PromoPage k224No[] = {{.eyes = kAngry,
                                 .lineA = "Well, I did offer, {1}.",
                                 .lineB = "Not everybody can take to the skies.",
                                 .acts = kFallOut}};

// 228 and 229: a super identity handed on, to the user or from him.
constexpr PromoPage k228[] = {{.eyes = kNeutral,
                               .gesture = -16,
                               .lineA = "I feel my time as '{super}'",
                               .lineB = "is coming to an end, {1}."},
                              {.eyes = kHappy,
                               .gesture = -8,
                               .lineA = "Would you like to be the NEW '{super}'",
                               .lineB = "and keep the legacy going?"}};
// The identity goes from the speaker, named first, to the addressee. The roles are then reversed
// for the side, so the receiver joins the giver. The two side flags are combined with |, so this
// covers the cases of both 220 and 223.
constexpr PromoConsequence k228YesActs[] = {
    Act(kHandOverIdentity, 0, kSpeaker, kAddressee), Relate(1),
    Act(kJoinSide, kSideAtStart | kSideIfApart, kAddressee, kSpeaker)};
// The question called the identity {super}, the speaker's own. This page's effects take it away
// from him, so the words use {legacy}; going back to {super} would tie the name to someone who has
// just given it up.
constexpr PromoPage k228Yes[] = {{.eyes = kHappy,
                                  .gesture = kHappyPose,
                                  .lineA = "I made the right choice, {1}.",
                                  .lineB = "You were born to be the next '{legacy}'!",
                                  .acts = k228YesActs}};
// The insulted speaker takes the heavy loss of 11, not the usual 1.
constexpr PromoPage k228No[] = {{.eyes = kAngry,
                                 .lineA = "I was offering you a way out of a pathetic life.",
                                 .lineB = "You could never be as powerful as me!",
                                 .acts = kHateUser}};
// The mirror of 228: here the identity is the addressee's, hence {1 super} and not {super}.
constexpr PromoPage k229[] = {{.eyes = kNeutral,
                               .gesture = kHappyPose,
                               .lineA = "I admire what you've done, {1},",
                               .lineB = "but you can't be '{1 super}' forever."},
                              {.eyes = kHappy,
                               .gesture = -16,
                               .lineA = "Let me take over the role,",
                               .lineB = "so that it can live on!"}};
// Every pair of roles is the reverse of that in 228: the addressee gives, the speaker receives,
// and the speaker joins the addressee's side. The rule that the receiver joins the giver holds in
// both, so the pairs must be turned round together.
constexpr PromoConsequence k229YesActs[] = {
    Act(kHandOverIdentity, 0, kAddressee, kSpeaker), Relate(1),
    Act(kJoinSide, kSideAtStart | kSideIfApart, kSpeaker, kAddressee)};
// Thanks the user without naming the identity, so the words hold true whether it has already moved
// or not.
constexpr PromoPage k229Yes[] = {{.eyes = kHappy,
                                  .gesture = -17,
                                  .lineA = "Thank you for trusting me with your powers.",
                                  .lineB = "It's an honour to keep the legacy alive!",
                                  .acts = k229YesActs}};
// The same loss of 11 as in 228, so refusing is equally costly in both directions.
constexpr PromoPage k229No[] = {{.eyes = kAngry,
                                 .gesture = -5,
                                 .lineA = "I could have fulfilled its potential!",
                                 .lineB = "Now it will DIE with you, {1}!",
                                 .acts = kHateUser}};

// 231, 232 and 233: serums for the super form.
constexpr PromoPage k231[] = {{.eyes = kNeutral,
                               .gesture = -23,
                               .lineA = "Wouldn't you like to be in your",
                               .lineB = "superhuman form all the time, {1}?"},
                              {.eyes = kHappy,
                               .lineA = "A special serum could suppress your",
                               .lineB = "human form until the day you die."}};
// The value chooses the serum: -1 keeps the super form for good, 1 in 232 gives control over
// changing, and 0 in 233 is the cure. Here 0 is a real choice and not the filler it is in the
// other effects.
constexpr PromoConsequence k231YesActs[] = {Act(kSerum, -1, kAddressee), Relate(1)};
constexpr PromoPage k231Yes[] = {{.eyes = kNeutral,
                                  .lineA = "Protect your new life, {1},",
                                  .lineB = "because you'll lose your powers if you die.",
                                  .acts = k231YesActs}};
// Free of charge, unlike the refusals of the other two serums, in keeping with the respect in the
// words.
constexpr PromoPage k231No[] = {{.eyes = kAngry,
                                 .gesture = -5,
                                 .lineA = "I respect your humanity, {1}, but one day",
                                 .lineB = "you'll face an enemy who has none."}};
constexpr PromoPage k232[] = {
    {.eyes = kAngry,
     .lineA = "Aren't you tired of having no control",
     .lineB = "over your superhuman form, {1}?"},
    {.eyes = kHappy, .lineA = "A special serum could keep", .lineB = "your powers under control."}};
// Differs from 231 only in the sign of the value, so a slip there would lock the user in the super
// form instead of giving him control.
constexpr PromoConsequence k232YesActs[] = {Act(kSerum, 1, kAddressee), Relate(1)};
constexpr PromoPage k232Yes[] = {{.eyes = kHappy,
                                  .lineA = "Good for you! Now you can choose when to change",
                                  .lineB = "by touching the border around your portrait.",
                                  .acts = k232YesActs}};
// Costs 1, as does refusing the cure in 233.
constexpr PromoPage k232No[] = {{.eyes = kAngry,
                                 .gesture = -3,
                                 .lineA = "Without control, it's more of a disease",
                                 .lineB = "than a superpower, {1}.",
                                 .acts = kFallOut}};
constexpr PromoPage k233[] = {
    {.eyes = kAngry,
     .gesture = -8,
     .lineA = "What you think are 'superpowers'",
     .lineB = "is really a disease, {1}."},
    {.eyes = kHappy, .lineA = "Let me cure you,", .lineB = "so that you can get your life back."}};
// The value 0 has to be written out: it is what makes this serum the cure.
constexpr PromoConsequence k233YesActs[] = {Act(kSerum, 0, kAddressee), Relate(1)};
constexpr PromoPage k233Yes[] = {{.eyes = kHappy,
                                  .lineA = "A normal life is less exciting,",
                                  .lineB = "but it will keep you out of trouble.",
                                  .acts = k233YesActs}};
constexpr PromoPage k233No[] = {{.eyes = kAngry,
                                 .gesture = -5,
                                 .lineA = "I did warn you, {1}.",
                                 .lineB = "This disease will kill you one day!",
                                 .acts = kFallOut}};

// The first option always leads to yes and the second to no, so labels and page lists must be
// swapped together. Labels may hold placeholders, as in 223 and 224, and need the same filling in
// as the lines. The ids have gaps, so 228 is at index 6, not 13.
constexpr PromoScript kScripts[] = {
    {.id = 215, .talk = k215},
    {.id = 219,
     .talk = k219,
     .optionA = "Yes, please get my powers back!",
     .optionB = "No, I just want to be normal.",
     .yes = k219Yes,
     .no = k219No},
    {.id = 220,
     .talk = k220,
     .optionA = "Yes, please get my powers back!",
     .optionB = "No, I don't want anything from you.",
     .yes = k220Yes,
     .no = k220No},
    {.id = 222, .talk = k222},
    {.id = 223,
     .talk = k223,
     .optionA = "Sure, I'd like to learn '{power}'!",
     .optionB = "No, I don't need that power.",
     .yes = k223Yes,
     .no = k223No},
    {.id = 224,
     .talk = k224,
     .optionA = "Sure, I'd like to {flight}!",
     .optionB = "No, I don't need that power.",
     .yes = k224Yes,
     .no = k224No},
    {.id = 228,
     .talk = k228,
     .optionA = "Sure, I'll take over from you!",
     .optionB = "No, I want my own legacy.",
     .yes = k228Yes,
     .no = k228No},
    {.id = 229,
     .talk = k229,
     .optionA = "OK, you can take over!",
     .optionB = "No, you're not worthy.",
     .yes = k229Yes,
     .no = k229No},
    {.id = 231,
     .talk = k231,
     .optionA = "Yes, I want permanent superpowers!",
     .optionB = "No, I like having a human side.",
     .yes = k231Yes,
     .no = k231No},
    {.id = 232,
     .talk = k232,
     .optionA = "Yes, I want control of my powers!",
     .optionB = "No, it doesn't bother me.",
     .yes = k232Yes,
     .no = k232No},
    {.id = 233,
     .talk = k233,
     .optionA = "OK, I want to be human again.",
     .optionB = "No, I'm more powerful this way!",
     .yes = k233Yes,
     .no = k233No},
};

}  // namespace

// A view of the static table, valid for the whole run; the caller gets no copy.
std::span<const PromoScript> PowerPromoScripts() { return kScripts; }
