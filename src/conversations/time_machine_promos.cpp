/*
 * Holds two scripts in which the user weighs a choice over two pages of talk and then agrees or
 * refuses. Agreeing ends the scene with the script's own door value; for refusing, no consequence
 * is set here.
 */
#include "conversations/time_machine_promos.h"

#include "world/door_table.h"
#include "world/exits.h"

namespace {

constexpr int kHappy = 3, kNeutral = 2;
// Builds the consequence of a yes; only go differs between the two scripts.
constexpr PromoConsequence kToMachine(int go) { return {PromoEffect::kEndScene, go, 0}; }

constexpr PromoPage kRecordTalk[] = {
    {kAddressee, kHappy, 0, "Do I really want to keep this moment",
     "as the time I can come back to?"},
    {kAddressee, kNeutral, 0, "Once I record over the old moment,", "there is no way back to it."},
};
constexpr PromoPage kTravelTalk[] = {
    {kAddressee, kHappy, 0, "Do I really want to go back to", "{moment}?"},
    {kAddressee, kNeutral, 0, "Once I go back, I may never", "find my way to this time again."},
};

constexpr PromoScript kScripts[] = {
    {.id = kPromoRecordTime,
     .talk = kRecordTalk,
     .optionA = "Yes, record new time.",
     .optionB = "No, keep existing record.",
     .onYes = kToMachine(kDoorRecordTime)},
    {.id = kPromoTravelBack,
     .talk = kTravelTalk,
     .optionA = "Yes, go back in time.",
     .optionB = "No, stay in this time.",
     .onYes = kToMachine(kDoorTravelBack)},
};

}  // namespace

std::span<const PromoScript> TimeMachinePromoScripts() { return kScripts; }
