/*
 * Lets a witness confront the user in two ways, with a bare warning or with a demand that ends in
 * a choice. For the demand, one row ties together the question, an act tied to answering, a page
 * for each answer with its own acts, and a closing that belongs to the script and not to either
 * answer. Acts wrapped in EveryTick repeat, the others do not.
 */
#include "conversations/promo_scripts_law.h"

namespace {

using namespace promo_rows;
using enum PromoEffect;

constexpr int kDemand = 186;  // the demand gesture

// 301: break it up.
constexpr PromoPage k301[] = {{.eyes = kEyesAngry,
                               .lineA = "Break it up, {1}!",
                               .lineB = "Or I'll have to come over there!"}};

// 305: give it back.
constexpr PromoPage k305[] = {{.eyes = kEyesAngry,
                               .gesture = kDemand,
                               .lineA = "I saw you steal that {prop}, {1}!",
                               .lineB = "Give it back, or I'll take it."}};
constexpr PromoConsequence k305Answer[] = {Act(kHandOver)};
constexpr PromoConsequence k305YesActs[] = {EveryTick(Calm()), EveryTick(Act(kFetchProp, 1))};
constexpr PromoPage k305Yes[] = {{.eyes = kEyesNeutral,
                                  .lineA = "Keep your hands to yourself, {1}.",
                                  .lineB = "If you want {a prop}, find your own.",
                                  .acts = k305YesActs}};
// Relate stays outside EveryTick because its effect adds up: repeated, a drop of 1 would become 10
// after ten ticks. Only the anger is renewed.
constexpr PromoConsequence k305NoActs[] = {Relate(-1), Hate(), EveryTick(AngerAt())};
constexpr PromoPage k305No[] = {{.eyes = kEyesAngry,
                                 .gesture = -8,
                                 .lineA = "I hope that {prop} is worth fighting for,",
                                 .lineB = "because I'll take it the hard way!",
                                 .acts = k305NoActs}};
constexpr PromoConsequence k305Closing[] = {Act(kFetchProp, 1)};

constexpr PromoScript kScripts[] = {
    {.id = 301, .talk = k301},
    {.id = 305,
     .talk = k305,
     .optionA = "Alright, I'll give it back.",
     .optionB = "No, it's mine now!",
     .yes = k305Yes,
     .no = k305No,
     .onAnswer = k305Answer,
     .closing = k305Closing},
};

}  // namespace

std::span<const PromoScript> LawPromoScripts() { return kScripts; }
