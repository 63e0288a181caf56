// Missions: handing one out, the success tests of each type, the end with its banner and
// follow-up, the reward, who stays put, and every mission talk run to its end.
#include "storylines/missions.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "characters/roster_queries.h"
#include "conversations/peer_promo_fixture.h"
#include "conversations/promo_scripts_missions.h"
#include "core/game_clock.h"
#include "core/random.h"
#include "objects/prop_types.h"
#include "platform/display.h"
#include "storylines/clock_display.h"
#include "ui/text_slots.h"
#include "world/locations.h"

namespace peer_test {
namespace {

// Characters 1 to 3 stand in the scene in that same order, so character 2 is the person kSpeakerP
// and character 3 is kSubjectP. Roster arrays are indexed by the character and players arrays by
// the person; keep the two apart when adding a case, even though the numbers agree here.
constexpr int kUserC = 1, kClientC = 2, kTargetC = 3;
constexpr int kHere = 4, kAway = 9;  // the user's location and another in play
constexpr int kMobilePhone = 35;

int Team(int c) { return promo_test::Whole(roster.charTeam[Row(c)]); }

// Puts three people in one place with everybody else away, so a case changes only what it is
// about. Some tests write a mission straight into the globals through Mission(); others let
// AssignMission or AssignRescue choose one. Tests that loop over cases call SetUp() again by hand,
// so it must undo whatever an earlier case left behind.
class MissionTest : public PeerPromoTest {
 public:
  void SetUp() override {
    // The base scene comes first, because the lines below overwrite parts of it.
    PeerPromoTest::SetUp();
    gam.gamMode = 1;
    // Everyone starts elsewhere, on side 0 and with no talk pending. The three people of the scene
    // are moved back to kHere afterwards, so this loop has to run before that one.
    for (int c = 1; c <= no_chars; ++c) {
      roster.charLocation[Row(c)] = kAway;
      roster.charTeam[Row(c)] = 0;
      roster.charPromo[Row(c)] = 0;
    }
    for (int c = 1; c <= 3; ++c) roster.charLocation[Row(c)] = kHere;
    // The user looks toward larger x and the other two look back. With the user at 300 and the
    // others at 360 and 380, the gaps are 60 and 80. The find cases break this by moving the
    // target to 600 or by turning the user round.
    for (int v = 1; v <= 3; ++v) players.pDir[Row(v)] = v == 1 ? 1 : -1;
    // The user faces the others at arm's length.
    players.pX[1] = 300;
    players.pX[2] = 360;
    players.pX[3] = 380;
    // No district has a ruler until a case names one.
    for (int d = 1; d <= no_locations; ++d) locations.mapBoss[Row(d)] = 0;
  }
  // Writes a running mission directly, with no random choice and with its full time left. It
  // leaves missionReward and gamOldMission alone. What target and prop mean depends on the type: a
  // target is a character for some and a location for others, and a prop is a stock slot or a prop
  // type.
  static void Mission(int type, int client, int target, int prop = 0, int location = 0) {
    gam.gamMission = type;
    mission.missionClient = client;
    mission.missionTarget = target;
    mission.missionProp = prop;
    mission.missionLocation = location;
    mission.missionDeadline = kMissionTicks;
  }
};

// --- Handing a mission out ---

// Many offers in a row keep every rule of the choice: a target that is somebody else elsewhere,
// places other than here where the type asks it, prop types that can be carried, districts to
// take that are not the user's side's and to defend that are.
TEST_F(MissionTest, EveryOfferKeepsTheRulesOfItsType) {
  roster.charTeam[kUserC] = 1;
  roster.charTeam[kClientC] = 1;
  // Both kinds of territory exist at once: districts 3, 6, 9 and so on belong to the client on
  // side 1, and the rest to character 50, who is put on side 2 next. Without this mix either the
  // take or the defend offers would have no district that fits.
  for (int d = 1; d <= no_locations; ++d) locations.mapBoss[Row(d)] = d % 3 == 0 ? kClientC : 50;
  roster.charTeam[50] = 2;
  for (int c = 10; c <= 40; ++c) roster.charTransform[Row(c)] = 1;
  std::set<int> seen;
  // Each seed is one independent offer, and the trace prints it, so a failing offer can be
  // replayed by running that seed alone.
  for (int seed = 1; seed <= 300; ++seed) {
    SeedRandom(static_cast<std::uint64_t>(seed));
    // Cleared so that an offer which sets nothing fails the range check below instead of passing
    // on the previous seed's type.
    gam.gamMission = 0;
    AssignMission(kSpeakerP);
    const int type = gam.gamMission;
    seen.insert(type);
    SCOPED_TRACE("seed " + std::to_string(seed) + " type " + std::to_string(type));
    ASSERT_GE(type, 6);
    ASSERT_LE(type, 17);
    EXPECT_NE(type, kMissionMoveItem);  // nobody carries an item
    EXPECT_EQ(mission.missionClient, kClientC);
    EXPECT_EQ(mission.missionDeadline, kMissionTicks);
    EXPECT_EQ(mission.missionReward, 0);
    const int t = mission.missionTarget;
    // The cases are grouped by what missionTarget holds. In the first group it is a character, and
    // missionLocation must be where that character is. In the place missions it is itself a
    // location number.
    switch (type) {
      case kMissionDefeat:
      case kMissionFind:
      case kMissionGiveProp:
      case kMissionBringType:
      case kMissionUnmask:
        // The inequalities with the user and the client are not redundant next to the location
        // check: they show at once which rule broke if either is ever drawn.
        EXPECT_NE(t, kUserC);
        EXPECT_NE(t, kClientC);
        EXPECT_NE(promo_test::Whole(roster.charLocation[Row(t)]), kHere);
        EXPECT_EQ(mission.missionLocation, promo_test::Whole(roster.charLocation[Row(t)]));
        if (type == kMissionDefeat) {
          EXPECT_NE(promo_test::Whole(roster.charTeam[Row(t)]), 1);
        }
        if (type == kMissionGiveProp) {
          EXPECT_EQ(mission.missionProp, kPropSlot);
        }  // the user's bat
        break;
      case kMissionTakeProp:
        EXPECT_EQ(mission.missionProp, kPropSlot);
        [[fallthrough]];
      // Take-prop missions fall through to here because they share the rule for places: the target
      // is a location other than the user's, and missionLocation repeats it.
      case kMissionMeet:
        EXPECT_NE(t, kHere);
        EXPECT_EQ(mission.missionLocation, t);
        break;
      case kMissionTakeDistrict:
        // Goes from the district to its ruler and on to the ruler's side. District 4 leads to
        // character 50 and side 2, which passes; district 3 leads to the client and side 1, which
        // would fail.
        EXPECT_NE(
            promo_test::Whole(roster.charTeam[Row(promo_test::Whole(locations.mapBoss[Row(t)]))]),
            1);
        break;
      case kMissionDefend:
        // In this layout the client is the only ruler on side 1, so checking for that one
        // character is enough to show that the district is the user's side's.
        EXPECT_EQ(promo_test::Whole(locations.mapBoss[Row(t)]), kClientC);
        break;
      default:
        break;
    }
    if (type == kMissionBringType || type == kMissionBringClient) {
      const int p = mission.missionProp;
      // For these two types missionProp is a prop type and not a stock slot. The range is asserted
      // rather than expected because the number indexes weapBanned just below.
      ASSERT_GE(p, 1);
      ASSERT_LE(p, no_weaptypes);
      EXPECT_NE(p, 40);
      EXPECT_EQ(weapTypes.weapBanned[Row(p)], 0);
    }
  }
  // Every type the scene allows comes up.
  EXPECT_EQ(seen, (std::set<int>{6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17}));
}

// A phone offer draws a client who is not the user, not here and not on another side; with
// nobody to hand a prop over and the client away, no type needs one.
TEST_F(MissionTest, AnOfferByPhoneDrawsAClientElsewhere) {
  roster.charTeam[kUserC] = 2;
  // Even characters go to side 2 and odd ones to side 1, which puts the user on side 1, so the
  // next line moves the user back. Character 2 then shares the user's side but stands here, so
  // only the location rule keeps that one from being drawn as the caller.
  for (int c = 1; c <= no_chars; ++c) roster.charTeam[Row(c)] = c % 2 == 0 ? 2 : 1;
  roster.charTeam[kUserC] = 2;
  for (int seed = 1; seed <= 100; ++seed) {
    SeedRandom(static_cast<std::uint64_t>(seed));
    gam.gamMission = 0;
    // Person 0 means that nobody in the scene makes the offer, which is how a call by phone is
    // told from a talk face to face.
    AssignMission(0);
    const int c = mission.missionClient;
    SCOPED_TRACE("seed " + std::to_string(seed));
    EXPECT_NE(c, kUserC);
    EXPECT_NE(promo_test::Whole(roster.charLocation[Row(c)]), kHere);
    EXPECT_EQ(promo_test::Whole(roster.charTeam[Row(c)]), 2);
    EXPECT_TRUE(gam.gamMission != kMissionGiveProp && gam.gamMission != kMissionTakeProp &&
                gam.gamMission != kMissionMoveItem)
        << gam.gamMission;
  }
}

// The item a speaker carries can become the mission's; a user's side that holds every district
// is never asked to take one, and the choice always ends.
TEST_F(MissionTest, CarriedItemsAndAFullTerritoryShapeTheChoice) {
  // With side 1 holding every district, no district is left that could be taken.
  roster.charTeam[kUserC] = roster.charTeam[kClientC] = 1;
  for (int d = 1; d <= no_locations; ++d) locations.mapBoss[Row(d)] = kClientC;
  // The speaker carries scene item 1, while the mission is expected to name the item by its stock
  // slot, so iStock has to link the two before an offer is drawn.
  players.pCarrying[kSpeakerP] = 1;
  players.pAnim[kSpeakerP] = 41;
  itemStock.iStock = kItemSlot;
  std::set<int> seen;
  for (int seed = 1; seed <= 200; ++seed) {
    SeedRandom(static_cast<std::uint64_t>(seed));
    AssignMission(kSpeakerP);
    seen.insert(gam.gamMission);
    EXPECT_NE(gam.gamMission, kMissionTakeDistrict);
    if (gam.gamMission == kMissionMoveItem) {
      EXPECT_EQ(mission.missionProp, kItemSlot);
      EXPECT_NE(mission.missionTarget, kHere);
    }
  }
  // The checks on a move-item mission sit inside a condition and would pass unnoticed if the type
  // never came up, so at least one such offer is demanded here.
  EXPECT_TRUE(seen.count(kMissionMoveItem));
}

// The rescue takes the user's lover, else the friend, else a team-mate who is not here; never
// the user's own character, whom the rescue would pin down and its failure kill.
TEST_F(MissionTest, TheRescueTakesSomeoneTheUserCaresFor) {
  // An empty set of targets stands for a team-mate, checked by side and absence, because which one
  // is drawn depends on the seed.
  struct Case {
    const char* what;
    int lover, friend_;
    bool loverHere;  // the lover is a person of the scene
    int userTeam;
    std::set<int> targets;  // any of these
  };
  // The second case makes character 3, who is in the scene, the lover, so the choice has to move
  // on to friend 21. The third has neither lover nor friend and leaves only the user's side to
  // draw from.
  const Case cases[] = {
      {"the lover", 20, 21, false, 0, {20}},
      {"the friend when the lover is here", kTargetC, 21, true, 0, {21}},
      {"a team-mate elsewhere", 0, 0, false, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    SeedRandom(5);
    roster.charLover[kUserC] = c.lover;
    roster.charFriend[kUserC] = c.friend_;
    // The order matters: everyone goes to side 1 first, then the user gets the side of the case,
    // then characters 30 to 89 form side 2. In the third case those sixty are the user's absent
    // team-mates.
    for (int ch = 1; ch <= no_chars; ++ch) roster.charTeam[Row(ch)] = 1;
    roster.charTeam[kUserC] = c.userTeam;
    for (int ch = 30; ch <= 89; ++ch) roster.charTeam[Row(ch)] = 2;
    if (c.userTeam == 2) roster.charTeam[kClientC] = 1;
    AssignRescue(kClientC);
    EXPECT_EQ(gam.gamMission, kMissionRescue);
    EXPECT_EQ(mission.missionClient, kClientC);
    EXPECT_EQ(mission.missionDeadline, kMissionTicks);
    if (c.targets.empty()) {
      // The side alone would let the user through, who is on side 2 as well. Requiring that
      // FindCharacter does not find the target in the scene closes that gap.
      EXPECT_EQ(Team(mission.missionTarget), 2);
      EXPECT_EQ(FindCharacter(mission.missionTarget), 0);
    } else {
      EXPECT_TRUE(c.targets.count(mission.missionTarget)) << mission.missionTarget;
    }
  }
  // Nobody qualifies: whoever is drawn, it is not the user.
  SetUp();
  // With everyone dead no candidate fits, so only the one firm rule is checked: whoever is named,
  // it is not the user. Any other number is accepted.
  for (int ch = 1; ch <= no_chars; ++ch) roster.charDead[Row(ch)] = 1;
  roster.charTeam[kUserC] = 0;
  AssignRescue(kClientC);
  EXPECT_NE(mission.missionTarget, kUserC);
}

// --- The success tests ---

struct CheckCase {
  const char* what;
  int type;
  // Runs after the standard mission has been written, so it may replace any of its fields; null
  // keeps the standard mission as it is.
  std::function<void()> setUp;
  int person;  // the person whose tests run
  int ends;    // 1 a success, 0 still running
  // A value of -1 marks a meeting, whose thanks is drawn at random and is checked as a range
  // instead of as one id.
  int talk;    // the talk it starts, 0 none
};

// Each case starts from a fresh scene and a mission with client 2, target 3, the bat's stock slot
// and location 9, applies its own change, and calls CheckMission once for one person. Pairs of
// cases differ in a single condition, so a failure points to the test inside CheckMission that
// broke.
TEST_F(MissionTest, EachTypeSucceedsByItsOwnTest) {
  const auto userHoldsBat = [] {};  // the fixture's user holds the bat of stock slot 4
  // Moving the bat takes three writes, because who holds what is stored on both sides: in each
  // person's pHolding and in the prop's weapHolder. Leaving one out would give a scene in which
  // the two disagree.
  const auto targetHoldsBat = [] {
    players.pHolding[kUser] = 0;
    players.pHolding[kSubjectP] = 1;
    weaps.weapHolder[1] = kSubjectP;
  };
  const CheckCase cases[] = {
      {"found", kMissionFind, nullptr, kSubjectP, 1, 550},
      {"found, on the other side", kMissionFind,
       [] {
         roster.charTeam[kTargetC] = 2;
         roster.charTeam[kClientC] = 1;
       },
       kSubjectP, 1, 555},
      {"too far to find", kMissionFind, [] { players.pX[kSubjectP] = 600; }, kSubjectP, 0, 0},
      {"found behind the user's back", kMissionFind, [] { players.pDir[kUser] = -1; }, kSubjectP, 0,
       0},
      {"the target holds the prop", kMissionGiveProp, targetHoldsBat, kSubjectP, 1, 0},
      {"the user hands the prop over", kMissionGiveProp, userHoldsBat, kSubjectP, 1, 551},
      {"a prop of the type handed over", kMissionBringType, [] { mission.missionProp = kBat; },
       kSubjectP, 1, 552},
      {"a prop of another type", kMissionBringType, [] { mission.missionProp = kBook; }, kSubjectP,
       0, 0},
      {"the client is brought the type", kMissionBringClient,
       [] {
         mission.missionProp = kBat;
         mission.missionTarget = 0;
       },
       kSpeakerP, 1, 553},
      {"the prop lies in the target place", kMissionTakeProp,
       [] {
         // A prop counts as delivered once nobody holds it and its stock entry names the target
         // place. The hand and the holder are both cleared, and scene prop 1 is tied to its stock
         // slot so that the two records speak of the same bat.
         players.pHolding[kUser] = 0;
         weaps.weapHolder[1] = 0;
         weaps.weapStockID[1] = kPropSlot;
         // The list is sized up to and including kPropSlot before that entry is written by index.
         weaponStock.stock_weapLocation.assign(kPropSlot + 1, 0);
         weaponStock.stock_weapLocation[kPropSlot] = kHere;
         mission.missionProp = kPropSlot;
         mission.missionTarget = kHere;
       },
       kUser, 1, 0},
      {"the prop is still held", kMissionTakeProp,
       [] {
         // The stock already says the bat is in the target place, but the user still has it in
         // hand. Only the holding differs from a success, so this case fails if that condition is
         // dropped.
         weaponStock.stock_weapLocation.assign(kPropSlot + 1, kHere);
         mission.missionProp = kPropSlot;
         mission.missionTarget = kHere;
       },
       kUser, 0, 0},
      {"the item is in the place", kMissionMoveItem,
       [] {
         itemStock.iStock = kItemSlot;
         itemStock.stock_iLocation.assign(kItemSlot + 1, kHere);
         mission.missionProp = kItemSlot;
         mission.missionTarget = kHere;
       },
       kUser, 1, 0},
      {"the secret is known", kMissionUnmask, [] { roster.charKnowledge[kUserC][kTargetC] = 1; },
       kSpeakerP, 1, 0},
      {"the district is the user's side's", kMissionTakeDistrict,
       [] {
         // User and client are both on side 0 after SetUp, so a district ruled by the client
         // belongs to the user's side.
         locations.mapBoss[kAway] = kClientC;
         mission.missionTarget = kAway;
       },
       kUser, 1, 0},
      {"the district is under challenge", kMissionTakeDistrict,
       [] {
         // Same ruler as in the case before, but a challenger is set: the mission has to wait
         // until the district is no longer contested.
         locations.mapBoss[kAway] = kClientC;
         locations.mapThreat[kAway] = 50;
         mission.missionTarget = kAway;
       },
       kUser, 0, 0},
      {"the client is met", kMissionMeet, [] { mission.missionTarget = kHere; }, kSpeakerP, 1, -1},
      {"the client is met elsewhere", kMissionMeet, [] { mission.missionTarget = kAway; },
       kSpeakerP, 0, 0},
      {"the friend is rescued", kMissionRescue, nullptr, kSubjectP, 1, 556},
      {"no talk while another runs", kMissionRescue, [] { promo.matchPromo = 101; }, kSubjectP, 0,
       101},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Mission(c.type, kClientC, kTargetC, kPropSlot, kAway);
    if (c.setUp) c.setUp();
    CheckMission(c.person);
    // A success clears gamMission within the same call, while a mission still running keeps its
    // type. The last case shows that a talk in progress, 101, holds back both the success and the
    // new talk.
    EXPECT_EQ(gam.gamMission, c.ends ? 0 : c.type);
    if (c.talk >= 0) {
      EXPECT_EQ(promo.matchPromo, c.talk);
    }
    // Ids 572 to 582 match the rewards 2 to 12 of GetReward with 570 added: reward 4, for
    // instance, is talk 574. With no reward the plain thanks, 554, is used.
    if (c.talk == -1) {
      // A meeting's thanks is one of the rewards or the plain thanks for meeting.
      EXPECT_TRUE(promo.matchPromo == 554 || (promo.matchPromo >= 572 && promo.matchPromo <= 582))
          << promo.matchPromo;
      EXPECT_EQ(roster.charPromo[kClientC], 0);  // a meeting leaves nothing pending
    }
    // Talk 101 is left out because the case only writes its number and never starts it, so no
    // speaker was set.
    if (c.talk > 500) {
      EXPECT_EQ(promo.promoActor[kSpeaker], c.person);
    }
  }
}

// --- The end of a mission ---

TEST_F(MissionTest, TheEndLeavesTheClientItsFollowUp) {
  // When ruler is not 0 the mission gets location kAway and that character rules it; otherwise the
  // mission has no location. The pending set lists each id that can be drawn, and phone says
  // whether gamPhonePromo must hold the same id.
  struct Case {
    const char* what;
    int type, result, clientTeam, userTeam, ruler;
    bool clientAway;
    std::set<int> pending;  // what the client may hold next
    bool phone;             // the same id waits for the phone
  };
  // Being away sends the follow-up to the phone for an ordinary mission, but not for a rescue: its
  // talks, 563 and 564, wait for a meeting. On the user's side a failure draws between a reproach
  // and 562, and a ruler on that side turns 560 into 561.
  const Case cases[] = {
      {"success", kMissionFind, 1, 0, 0, 0, false, {570}, false},
      {"success, client away", kMissionFind, 1, 0, 0, 0, true, {570}, true},
      {"failure", kMissionFind, -1, 0, 0, 0, false, {560}, false},
      {"failure, client away", kMissionFind, -1, 2, 0, 0, true, {560}, true},
      {"failure on the user's side", kMissionFind, -1, 1, 1, 0, false, {560, 562}, false},
      {"failure losing the district", kMissionFind, -1, 1, 1, kClientC, false, {561, 562}, false},
      {"rescue", kMissionRescue, 1, 0, 0, 0, true, {563}, false},
      {"rescue failed", kMissionRescue, -1, 0, 0, 0, true, {564}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::set<int> seen;
    // Some failures draw between two follow-ups, so one seed would show only one of them. The
    // scene is rebuilt for each seed because EndMission changes roster, mission and players.
    for (int seed = 1; seed <= 16; ++seed) {
      SetUp();
      SeedRandom(static_cast<std::uint64_t>(seed));
      Mission(c.type, kClientC, kTargetC, 0, c.ruler > 0 ? kAway : 0);
      roster.charTeam[kClientC] = c.clientTeam;
      roster.charTeam[kUserC] = c.userTeam;
      locations.mapBoss[kAway] = c.ruler;
      if (c.clientAway) roster.charLocation[kClientC] = kAway;
      EndMission(c.result);
      const int pending = promo_test::Whole(roster.charPromo[kClientC]);
      seen.insert(pending);
      EXPECT_EQ(gam.gamPhonePromo, c.phone ? pending : 0);
      EXPECT_EQ(gam.gamMission, 0);
      EXPECT_EQ(gam.gamOldMission, c.type);
      // The sign carries the result and the size is how long the banner lasts: 25 after a success,
      // -25 after a failure. The countdown test sees the same 25 frames.
      EXPECT_EQ(mission.missionDisplay, 25 * c.result);
      // Ending a mission stamps the time on talk 500, the one that makes an offer.
      EXPECT_EQ(promo.promoUsed[500], EncodedTime());
      if (c.ruler == 0) {
        EXPECT_EQ(mission.missionLocation, kHere);
      }  // none: the user's place
      // The target is kept with the client because the follow-up talk comes later, when the
      // mission fields may hold something else. A failed rescue has to mark the death twice, on
      // the character and on the person in the scene.
      if (c.type == kMissionRescue) {
        EXPECT_EQ(promo_test::Whole(roster.charPromoVariable[kClientC]), kTargetC);
        EXPECT_EQ(promo_test::Whole(roster.charDead[kTargetC]), c.result < 0 ? 1 : 0);
        EXPECT_EQ(players.pDead[kSubjectP], c.result < 0 ? 1 : 0);
      }
    }
    EXPECT_EQ(seen, c.pending);
  }
  // With no mission running an end does nothing.
  SetUp();
  EndMission(1);
  EXPECT_EQ(mission.missionDisplay, 0);
  EXPECT_EQ(roster.charPromo[kClientC], 0);
}

// The deadline runs out: the mission fails, the client's reproach waits and the clock shows
// the red banner until it fades.
TEST_F(MissionTest, TheCountdownEndsInFailure) {
  // The clock's text is read from a field in slots, so the fields must be loaded before the first
  // frame is drawn; the call at the end puts them back.
  LoadTextFields(2);
  Mission(kMissionFind, kClientC, kTargetC);
  // Two ticks are left: the first ManageTime() must leave the mission running and the second must
  // end it.
  mission.missionDeadline = 2;
  // Draws one frame and returns its clock text, or an empty string when the field is hidden. Each
  // call also uses up one frame of the banner, so an extra call after the failure would make the
  // count below come out wrong.
  const auto shown = [] {
    ResetText();
    DisplayClock();
    const platform::TextField* f = slots.textMessage[1];
    return f->visible ? f->Text() : std::string();
  };
  EXPECT_EQ(shown(), "0:00");
  ManageTime();
  EXPECT_EQ(gam.gamMission, kMissionFind);
  ManageTime();
  EXPECT_EQ(gam.gamMission, 0);
  EXPECT_EQ(roster.charPromo[kClientC], 560);
  // The display value starts at -25 and moves one step per frame, so 25 frames show the banner and
  // the 26th does not.
  for (int k = 0; k < 25; ++k) EXPECT_EQ(shown(), "FAILED") << k;
  EXPECT_NE(shown(), "FAILED");
  LoadTextFields(0);
}

// --- The reward ---

TEST_F(MissionTest, TheRewardFollowsWhatTheClientCanGive) {
  // cyc is the person who gives the reward, or 0 for a client on the phone. The rewards set must
  // equal what 200 seeds produce; 0 is in each set because the client may give nothing even when
  // there is something to give.
  struct Case {
    const char* what;
    std::function<void()> setUp;
    int cyc;
    std::set<int> rewards;
  };
  const Case cases[] = {
      {"nothing to give", nullptr, 0, {0}},
      {"stronger, tougher, faster",
       [] {
         // Stats 2 to 4 rise to 90 against the user's 50, and each opens the reward of its own
         // number.
         for (int s = 2; s <= 4; ++s) roster.charStat[kClientC][Row(s)] = 90;
       },
       0,
       {0, 2, 3, 4}},
      {"only the super identity's stats count",
       [] {
         // The same high stats as in the case before, but costume 2 takes the three rewards away
         // again.
         roster.charCostume[kClientC] = 2;
         for (int s = 2; s <= 4; ++s) roster.charStat[kClientC][Row(s)] = 90;
       },
       0,
       {0}},
      {"a power of its own", [] { roster.charTrigger[kClientC] = 4; }, 0, {0, 5}},
      {"the same power",
       [] { roster.charTrigger[kClientC] = roster.charTrigger[kUserC] = 4; },
       0,
       {0}},
      {"a jumper teaches one who cannot", [] { roster.charFlight[kClientC] = 1; }, 0, {0, 6}},
      {"a flier teaches a jumper",
       [] {
         // The client's flight value has to be higher than the user's: 3 against 1 offers the
         // lesson, 2 against 2 does not.
         roster.charFlight[kClientC] = 3;
         roster.charFlight[kUserC] = 1;
       },
       0,
       {0, 6}},
      {"equal fliers", [] { roster.charFlight[kClientC] = roster.charFlight[kUserC] = 2; }, 0, {0}},
      {"the other side", [] { roster.charTeam[kClientC] = 2; }, 0, {0, 10}},
      {"the same side",
       [] {
         // Being on one side opens partnership, 9, and an enemy district at the mission's location
         // opens 11. The next case sets no such district and gives the client a partner, so both
         // disappear.
         roster.charTeam[kClientC] = roster.charTeam[kUserC] = 1;
         mission.missionLocation = kAway;
         locations.mapBoss[kAway] = 50;
         roster.charTeam[50] = 2;
       },
       0,
       {0, 9, 11}},
      {"a partner already",
       [] {
         roster.charTeam[kClientC] = roster.charTeam[kUserC] = 1;
         roster.charPartner[kClientC] = 7;
       },
       0,
       {0}},
      {"a prop to give, face to face",
       [] {
         // The user's hand is emptied because the client can hand a prop only to someone with free
         // hands in this scene. The phone case repeats the same hands with cyc 0, which shows that
         // it is the distance that rules the gift out.
         players.pHolding[kUser] = 0;
         players.pHolding[kSpeakerP] = 1;
       },
       kSpeakerP,
       {0, 12}},
      {"a prop to give, by phone",
       [] {
         players.pHolding[kUser] = 0;
         players.pHolding[kSpeakerP] = 1;
       },
       0,
       {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    mission.missionClient = kClientC;
    // Equal stats form the base line, so no stat reward is possible unless a case raises one. This
    // has to come before the case's own change.
    for (int s = 1; s <= 8; ++s)
      roster.charStat[kClientC][Row(s)] = roster.charStat[kUserC][Row(s)] = 50;
    if (c.setUp) c.setUp();
    std::set<int> seen;
    for (int seed = 1; seed <= 200; ++seed) {
      SeedRandom(static_cast<std::uint64_t>(seed));
      seen.insert(GetReward(c.cyc));
    }
    EXPECT_EQ(seen, c.rewards);
  }
}

// --- Who stays put ---

TEST_F(MissionTest, TargetsAndWaitingClientsStayPut) {
  // For a meeting the target is a location, so kAway there is a place and not character 9.
  struct Case {
    int type;
    int clientAt;
    int target;
    std::vector<int> staying;  // of characters 2 and 3
  };
  // The two meeting cases differ only in where the client is: at the agreed place the client
  // waits, and anywhere else is free to move. A tunnel also targets a place but holds nobody.
  const Case cases[] = {
      {kMissionDefeat, kAway, kTargetC, {kTargetC}},
      {kMissionRescue, kAway, kTargetC, {kTargetC}},
      {kMissionBringClient, kAway, 0, {kClientC}},
      {kMissionMeet, kAway, kAway, {kClientC}},
      {kMissionMeet, kHere, kAway, {}},
      {kMissionTunnel, kAway, kAway, {}},
      {kNoMission, kAway, kTargetC, {}},
  };
  // No SetUp() is needed between cases, as Mission() and the next line rewrite each field that the
  // cases vary.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Mission(c.type, kClientC, c.target);
    roster.charLocation[kClientC] = c.clientAt;
    std::vector<int> staying;
    for (int ch : {kClientC, kTargetC})
      if (StayForMission(ch) == 1) staying.push_back(ch);
    EXPECT_EQ(staying, c.staying);
  }
  // Numbers just outside the roster, 0 and no_chars + 1, must give 0 rather than be looked up.
  EXPECT_EQ(StayForMission(0), 0);
  EXPECT_EQ(StayForMission(no_chars + 1), 0);
}

// --- The talks ---

struct TalkCase {
  // One talk with one answer. A talk that asks something appears once per answer worth checking,
  // and the check receives the lines shown after the talk has run out.
  int id;
  int answer;  // 0 the talk asks nothing
  std::function<void()> setUp;
  std::function<void(const Lines&)> check;
};

// The table is built once, on first use, but its functions run later against the scene of their
// own case. The speaker is character 2, who is also the client of the standard mission. Talks
// spoken by the mission's target therefore make kClientC the target, and some of them make
// kTargetC the client.
const std::vector<TalkCase>& TalkCases() {
  static const std::vector<TalkCase> cases = {
      {506, 0, nullptr,
       [](const Lines& l) {
         EXPECT_TRUE(Says(l, "is a creep who needs a lesson."));
         FEEL(kClientC, kTargetC, -1);
       }},
      {506, 0, [] { roster.charTeam[kTargetC] = 2; },
       [](const Lines& l) { EXPECT_TRUE(Says(l, "is a menace")); }},
      {507, 0, [] { Set(2, 1, 1); },
       [](const Lines& l) {
         EXPECT_TRUE(Says(l, "you're a good friend of mine"));
         EXPECT_TRUE(Says(l, "Find the one they call \"Civil Name3\"."));
       }},
      {508, 0,
       [] {
         // The bat starts in the speaker's hand and the user's is empty, so that the briefing can
         // include the hand-over that the animation check looks for.
         gam.gamMission = kMissionGiveProp;
         players.pHolding[kUser] = 0;
         players.pHolding[kSpeakerP] = 1;
         weaps.weapHolder[1] = kSpeakerP;
       },
       [](const Lines& l) {
         EXPECT_TRUE(Says(l, "gets this baseball bat"));
         EXPECT_EQ(Anim(kSpeakerP), 45);  // hands it over
       }},
      {509, 0, [] { mission.missionProp = kBook; },
       [](const Lines& l) { EXPECT_TRUE(Says(l, "gets a book")); }},
      {510, 0,
       [] {
         gam.gamMission = kMissionTakeProp;
         mission.missionTarget = kAway;
       },
       [](const Lines& l) { EXPECT_TRUE(Says(l, "Make sure this baseball bat reaches")); }},
      {511, 0,
       [] {
         mission.missionTarget = kAway;
         itemStock.iStock = kItemSlot;
         // Stock type 12 is what the talk has to name as a chair.
         itemStock.stock_iType.assign(kItemSlot + 1, 12);
         mission.missionProp = kItemSlot;
         // Carrying is recorded on the person and on the item, and the talk has to clear both.
         players.pCarrying[kSpeakerP] = 1;
         items.iCarrier[1] = kSpeakerP;
       },
       [](const Lines& l) {
         EXPECT_TRUE(Says(l, "Move this chair to"));
         EXPECT_EQ(players.pCarrying[kSpeakerP], 0);
         EXPECT_EQ(items.iCarrier[1], 0);
       }},
      {512, 0, [] { mission.missionProp = kBroom; },
       [](const Lines& l) { EXPECT_TRUE(Says(l, "Bring me a broom in time.")); }},
      {513, 0, nullptr,
       [](const Lines& l) { EXPECT_TRUE(Says(l, "but we don't know which super")); }},
      {514, 0, [] { mission.missionTarget = kAway; },
       [](const Lines& l) { EXPECT_TRUE(Says(l, "Dig a tunnel in")); }},
      {515, 0,
       [] {
         mission.missionTarget = kAway;
         locations.mapBoss[kAway] = kTargetC;
       },
       [](const Lines& l) { EXPECT_TRUE(Says(l, "is ruled by Civil Name3.")); }},
      {516, 0, [] { mission.missionTarget = kHere; },
       [](const Lines& l) { EXPECT_TRUE(Says(l, "We're barely holding")); }},
      {517, 0, [] { Set(2, 1, 11); },
       [](const Lines& l) { EXPECT_TRUE(Says(l, "spend more time together")); }},
      {518, 0,
       [] {
         // Talk 518 assigns the rescue itself, so it starts with no mission running. The absent
         // lover, character 20, leaves a single right target.
         gam.gamMission = 0;
         roster.charLover[kUserC] = 20;
         roster.charLocation[20] = kAway;
       },
       [](const Lines& l) {
         EXPECT_TRUE(Says(l, "Find your beloved"));
         EXPECT_EQ(gam.gamMission, kMissionRescue);
         EXPECT_EQ(mission.missionTarget, 20);
         EXPECT_EQ(mission.missionClient, kClientC);
         EXPECT_EQ(mission.missionDeadline, kMissionTicks - 0);
         FEEL(kClientC, kUserC, -1);
       }},
      {540, 0, [] { gam.gamMission = kMissionDefeat; },
       [](const Lines& l) { EXPECT_TRUE(Says(l, "Don't forget: beat Civil Name3.")); }},
      {550, 0, [] { mission.missionTarget = kClientC; },
       [](const Lines& l) {
         EXPECT_TRUE(Says(l, "told me to find you"));
         EXPECT_GE(GetRelationship(kClientC, kUserC, 1), 1);  // the thanks bonus
       }},
      {551, 0,
       [] {
         gam.gamMission = 0;  // the hand-over runs once the mission has ended
         // Together with gamMission at 0 this is the state EndMission leaves behind: the talk
         // learns from gamOldMission that a prop is due.
         gam.gamOldMission = kMissionGiveProp;
         mission.missionTarget = kClientC;
       },
       [](const Lines& l) {
         EXPECT_TRUE(Says(l, "this baseball bat."));
         EXPECT_EQ(Anim(kUser), 45);
         EXPECT_EQ(promo.promoVariable, 1);
         EXPECT_EQ(Agenda(kSpeakerP), 4);
       }},
      {552, 0, [] { mission.missionProp = kBat; },
       [](const Lines& l) {
         EXPECT_TRUE(Says(l, "a baseball bat."));
         EXPECT_EQ(PickUp(kSpeakerP), 101);
       }},
      {553, 0,
       [] {
         mission.missionProp = kBat;
         roster.charPromo[kClientC] = 570;
       },
       [](const Lines& l) {
         EXPECT_TRUE(Says(l, "Thanks for the baseball bat"));
         EXPECT_EQ(roster.charPromo[kClientC], 0);  // no thanks follows
         EXPECT_EQ(PickUp(kSpeakerP), 101);
       }},
      {554, 0, nullptr, [](const Lines& l) { EXPECT_TRUE(Says(l, "I can always rely on you.")); }},
      {555, 0, [] { mission.missionTarget = kClientC, mission.missionClient = kTargetC; },
       [](const Lines& l) {
         EXPECT_TRUE(Says(l, "So this is where you hide"));
         FEEL(kClientC, kUserC, -1);
         FEEL(kClientC, kTargetC, -11);
       }},
      {556, 0,
       [] {
         mission.missionTarget = kClientC;
         mission.missionClient = kTargetC;
         // Hurt and weakened first, so that the checks can tell a real recovery, from 1000 to
         // 10000, from a value that was fine already.
         players.pInjured[kSpeakerP] = 3;
         players.pHealth[kSpeakerP] = 1000;
       },
       [](const Lines& l) {
         EXPECT_TRUE(Says(l, "I'll make him pay for it."));
         EXPECT_EQ(players.pInjured[kSpeakerP], 0);
         EXPECT_EQ(players.pHealth[kSpeakerP], 10000);
         FEEL(kClientC, kUserC, 1);
       }},
      {560, 0, nullptr,
       [](const Lines& l) {
         EXPECT_TRUE(Says(l, "You had one thing to do"));
         FEEL(kClientC, kUserC, -1);
         EXPECT_EQ(Anger(kSpeakerP), kUser);
       }},
      {561, 0,
       [] {
         // The client rules the district on the side shared with the user. The talk itself carries
         // out the loss: the new ruler must be off side 1 and the old one must be remembered in
         // mapOldBoss.
         roster.charTeam[kClientC] = roster.charTeam[kUserC] = 1;
         mission.missionLocation = kAway;
         locations.mapBoss[kAway] = kClientC;
       },
       [](const Lines& l) {
         EXPECT_TRUE(Says(l, "and we lost"));
         EXPECT_NE(Team(promo_test::Whole(locations.mapBoss[kAway])), 1);
         EXPECT_EQ(locations.mapOldBoss[kAway], kClientC);
       }},
      {562, 1, [] { roster.charTeam[kClientC] = roster.charTeam[kUserC] = 2; },
       [](const Lines& l) {
         EXPECT_TRUE(Says(l, "You disobeyed orders"));
         EXPECT_TRUE(Says(l, "Then obey orders next time,"));
         EXPECT_EQ(Team(kUserC), 2);
       }},
      {562, 2, [] { roster.charTeam[kClientC] = roster.charTeam[kUserC] = 1; },
       [](const Lines& l) {
         // The second answer leaves the side, so the user goes from 1 to 0, while the first answer
         // keeps it. The two entries use different sides, so the answer's words about heroes
         // belong to side 1.
         EXPECT_TRUE(Says(l, "I'm still a hero!"));
         EXPECT_TRUE(Says(l, "one of the good ones."));
         EXPECT_EQ(Team(kUserC), 0);
         FEEL(kClientC, kUserC, -1);
         EXPECT_EQ(Anger(kSpeakerP), kUser);
       }},
      {563, 0, [] { roster.charPromoVariable[kClientC] = kTargetC; },
       [](const Lines& l) {
         EXPECT_TRUE(Says(l, "what was left of"));
         FEEL(kClientC, kUserC, -11);
         EXPECT_EQ(Anger(kSpeakerP), kUser);
       }},
      {564, 0, nullptr,
       [](const Lines& l) {
         EXPECT_TRUE(Says(l, "died because of you"));
         FEEL(kClientC, kUserC, -11);
       }},
      {570, 0, nullptr,
       [](const Lines& l) {
         EXPECT_TRUE(Says(l, "Thanks for your help"));
         FEEL(kClientC, kUserC, 1);
       }},
      {572, 0, [] { gam.gamOldMission = kMissionMeet; },
       [](const Lines& l) {
         EXPECT_TRUE(Says(l, "I wanted to help you get stronger."));
         // One point is added to the 50 that the running test gives each stat; talk 574 does the
         // same at index 8.
         EXPECT_EQ(roster.charStat[kUserC][6], 51);
       }},
      {574, 0, nullptr,
       [](const Lines& l) {
         EXPECT_TRUE(Says(l, "You're getting faster."));
         EXPECT_EQ(roster.charStat[kUserC][8], 51);
       }},
      {575, 1, [] { roster.charTrigger[kClientC] = 4; },
       [](const Lines&) { EXPECT_EQ(roster.charTrigger[kUserC], 4); }},
      {575, 2, [] { roster.charTrigger[kClientC] = 4; },
       [](const Lines& l) {
         EXPECT_TRUE(Says(l, "on the receiving end of it."));
         // Refusing must leave the user's own power as it was, although the client has one to
         // teach.
         EXPECT_EQ(promo_test::Whole(roster.charTrigger[kUserC]), 0);
       }},
      {576, 1, [] { roster.charFlight[kClientC] = 1; },
       [](const Lines& l) {
         EXPECT_TRUE(Says(l, "I'd like to jump like you."));
         EXPECT_EQ(roster.charFlight[kUserC], 1);
       }},
      {579, 1, nullptr, [](const Lines&) { EXPECT_EQ(roster.charPartner[kUserC], kClientC); }},
      {579, 2, nullptr,
       [](const Lines&) { EXPECT_EQ(promo_test::Whole(roster.charPartner[kUserC]), 0); }},
      {580, 1, [] { roster.charTeam[kClientC] = 2; },
       [](const Lines& l) {
         EXPECT_TRUE(Says(l, "You're on the winning side now."));
         EXPECT_EQ(Team(kUserC), 2);
       }},
      {580, 2, [] { roster.charTeam[kClientC] = 1; },
       [](const Lines& l) {
         EXPECT_TRUE(Says(l, "any conflict between us."));
         EXPECT_EQ(Team(kUserC), 0);
       }},
      {581, 0, [] { mission.missionLocation = kAway; },
       [](const Lines& l) {
         EXPECT_TRUE(Says(l, "It'll help us take"));
         // The district passes to the client and any challenge to it is cleared with it.
         EXPECT_EQ(locations.mapBoss[kAway], kClientC);
         EXPECT_EQ(locations.mapThreat[kAway], 0);
       }},
      {582, 0,
       [] {
         players.pHolding[kUser] = 0;
         players.pHolding[kSpeakerP] = 1;
         weaps.weapHolder[1] = kSpeakerP;
         // A leftover agenda is planted so that the check for 0 shows the talk clears it when the
         // prop is given.
         players.pAgenda[kSpeakerP] = 4;
       },
       [](const Lines& l) {
         EXPECT_TRUE(Says(l, "Please accept this baseball bat"));
         EXPECT_EQ(Anim(kSpeakerP), 45);
         EXPECT_EQ(Agenda(kSpeakerP), 0);
       }},
  };
  return cases;
}

// Runs the whole table through one path: fresh scene, standard mission, the case's change, the
// talk to its end, then the case's check. The general rules are checked here, so a new entry only
// has to state its own effects.
TEST_F(MissionTest, EveryTalkRunsToItsEndWithItsEffects) {
  std::set<int> run;
  for (const TalkCase& c : TalkCases()) {
    SCOPED_TRACE("promo " + std::to_string(c.id) + " answer " + std::to_string(c.answer));
    SetUp();
    SeedRandom(3);
    // Gives the talks that raise a stat a known start; it must precede the case's change, which
    // may set stats too.
    for (int s = 1; s <= 8; ++s) roster.charStat[kUserC][Row(s)] = 50;
    Mission(kMissionFind, kClientC, kTargetC, kPropSlot, kAway);
    if (c.setUp) c.setUp();
    TriggerPromo(kSpeakerP, kUser, c.id);
    ASSERT_EQ(promo.matchPromo, c.id);
    // Only answer 2 needs to be passed on as such; talks that ask nothing get 1, which they never
    // use.
    const Lines shown = RunOut(c.answer == 2 ? 2 : 1);
    EXPECT_EQ(promo.matchPromo, 0) << "the talk did not end";
    // A question must come up exactly in the cases that give an answer, so a talk that stops
    // asking, or starts to, is noticed.
    EXPECT_EQ(asked_ > 0, c.answer > 0);
    EXPECT_FALSE(shown.empty());
    // A brace left in a line would be a placeholder that the talk did not fill in.
    for (const std::string& line : shown) EXPECT_EQ(line.find('{'), std::string::npos) << line;
    c.check(shown);
    run.insert(c.id);
  }
  // Every talk the game starts has been run.
  for (int id : MissionPromoIds())
    if (id != 573 && id != 576) {
      // The set holds ids and not answers, so a talk counts as run after any one of its cases.
      EXPECT_TRUE(run.count(id)) << id;
    }
}

// A mission offer by phone: the caller is drawn, the briefing names it, and the call ends
// when the user puts the phone away.
TEST_F(MissionTest, AnOfferByPhoneBriefsTheUser) {
  weaps.weapType[1] = kMobilePhone;
  // The caller is drawn from those who are away, so each of them needs a name for the check that
  // the call shows one.
  for (int c = 4; c <= no_chars; ++c) roster.charName[Row(c)][1] = "Caller" + std::to_string(c);
  SeedRandom(11);
  // Starting talk 500 with person 0 draws the mission and moves straight on to its briefing, whose
  // id is 500 plus the type: type 6 gives talk 506.
  TriggerPromo(0, kUser, 500);
  const int type = gam.gamMission;
  ASSERT_GE(type, 6);
  EXPECT_EQ(promo.matchPromo, 500 + type);
  EXPECT_EQ(promo.promoChar[kSpeaker], mission.missionClient);
  EXPECT_FALSE(promo.promoName[kSpeaker].empty());
  const Lines shown = RunOut(1);
  EXPECT_EQ(promo.matchPromo, 0);
  EXPECT_FALSE(shown.empty());
  EXPECT_EQ(gam.gamMission, type);  // it runs on after the call
  // A reminder call ends as the phone leaves the hand.
  TriggerPromo(0, kUser, 540);
  // Only the user's hand is emptied; the talk has to notice this by itself within a single tick.
  players.pHolding[kUser] = 0;
  Tick();
  EXPECT_EQ(promo.matchPromo, 0);
}

}  // namespace
}  // namespace peer_test
