// The law officers' promos: the rebuke for a fight, and the demand to give a snatched prop back
// with what each answer sets off.
#include <gtest/gtest.h>

#include "conversations/peer_promo_fixture.h"
#include "conversations/promo_scripts_law.h"

namespace peer_test {
namespace {

using LawPromoTest = PeerPromoTest;

TEST_F(LawPromoTest, TheRebukeCallsTheUserByNameAndEndsAfterItsPage) {
  Start(301, About::kNothing);
  const Lines shown = RunOut(0);
  EXPECT_EQ(asked_, 0);
  EXPECT_EQ(promo.matchPromo, 0);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].rfind("Break it up, ", 0), 0u) << shown[0];
  EXPECT_NE(shown[0].find(promo.promoName[kAddressee]), std::string::npos);
  FEEL(2, 1, 0);
  EXPECT_EQ(players.pEyes[2], 1);
}

TEST_F(LawPromoTest, GiveItBackOnEachAnswerAndInEachPlace) {
  struct Case {
    int answer;
    int userAnim;  // what the user is doing when he answers
    int feeling;   // the speaker's feeling toward him before
    bool propInScene;
  };
  const Case cases[] = {
      {1, 0, 0, true}, {1, 10, 0, true},  {1, 4, 0, true},  {1, 0, 0, false},
      {2, 0, 0, true}, {2, 0, -21, true}, {2, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "answer " << c.answer << " anim " << c.userAnim << " feeling " << c.feeling);
    SetUp();
    Set(2, 1, c.feeling);
    players.pAnim[1] = c.userAnim;
    if (!c.propInScene) weaps.weapStockID[1] = 0;
    Start(305, About::kProp);
    const Lines shown = RunOut(c.answer);
    EXPECT_EQ(promo.matchPromo, 0);
    EXPECT_TRUE(Says(shown, "I saw you steal that baseball bat"));
    EXPECT_TRUE(Says(shown, "Alright, I'll give it back."));
    if (c.answer == 1) {
      // Standing or walking he puts it down; seated it falls from his hand at once.
      if (c.userAnim == 4) {
        EXPECT_EQ(players.pHolding[1], 0);
        EXPECT_EQ(Anim(1), 4);
      } else {
        EXPECT_EQ(Anim(1), 45);
      }
      EXPECT_EQ(Anger(2), 0);
      EXPECT_TRUE(Says(shown, "If you want a baseball bat, find your own."));
      FEEL(2, 1, 0);
    } else {
      EXPECT_EQ(Anger(2), 1);
      FEEL(2, 1, c.feeling == -21 ? -21 : -11);
    }
    // The fetch order names the prop only while it is in the scene.
    EXPECT_EQ(Agenda(2), c.propInScene ? 4 : 0);
    if (c.propInScene) {
      EXPECT_EQ(PickUp(2), 101);
    }
  }
}

}  // namespace
}  // namespace peer_test
