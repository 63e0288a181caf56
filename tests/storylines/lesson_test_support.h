// What the lesson and trivia tests share: the prop in the user's hand changed, as a call by
// phone needs a phone held.
#pragma once

#include "conversations/peer_promo_fixture.h"

namespace lesson_test {

inline constexpr int kMobilePhone = 35;  // prop type

// The prop in the user's hand (scene prop 1 of stock slot kPropSlot) becomes one of the type.
inline void HoldType(int type) {
  weaponStock.stock_weapType[peer_test::kPropSlot] = type;
  weaps.weapType[1] = type;
}
inline void PhoneInHand() { HoldType(kMobilePhone); }

}  // namespace lesson_test
