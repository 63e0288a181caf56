// The fixture of the peer and law-officer promo tests: the user (person 1), a speaker (2) and a
// subject (3) in the subway, the user holding a baseball bat of the prop stock over an
// item of the scene; a promo started as its delivery starts it and run to its end.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "control/control_state.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "conversations/promo_test_support.h"
#include "core/game_state.h"
#include "core/screen_state.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "objects/stocks.h"
#include "scene_props_support.h"
#include "storylines/relationships.h"
#include "world/world_test_support.h"

namespace peer_test {

using world_test::Row;

constexpr int kUser = 1, kSpeakerP = 2, kSubjectP = 3;
constexpr int kBat = 13, kBook = 21, kBroom = 23;  // prop types
constexpr int kPropSlot = 4, kItemSlot = 7;        // stock slots of the scene's prop and item

// What a promo is about: nothing, the subject (character 3), the held prop, or the item.
enum class About { kNothing, kSubject, kProp, kItem, kPlace };

class PeerPromoTest : public world_test::SceneTest {
 public:
  void SetUp() override {
    SceneTest::SetUp();
    Cast(3);
    scr.screen = ScreenId::kGame;
    scr.gotim = 50;
    gam.gamChar = kUser;
    gam.gamLocation = 4;
    for (int v = 1; v <= 3; ++v) {
      const std::size_t n = Row(v);
      players.pX[n] = 300 + 60 * v;
      players.pY[n] = players.pGround[n] = 300;
      players.pCostume[n] = 1;
      roster.charCostume[n] = 1;
      roster.charGender[n] = 0;
      roster.charTeam[n] = 0;
      for (int u = 1; u <= 3; ++u) roster.charRelationship[n][Row(u)] = 0;
      roster.charName[n][1] = "Civil Name" + std::to_string(v);
      roster.charName[n][2] = "Masked" + std::to_string(v);
      promo_test::Seen(v);
    }
    // The user holds a baseball bat of the stock; a bed under him is item 1 of the scene.
    hallowmere_test::MakeSceneProps({kBat});
    weaponStock.weapStock = kPropSlot;
    weaponStock.stock_weapType.assign(kPropSlot + 1, 0);
    weaponStock.stock_weapType[kPropSlot] = kBat;
    weaps.weapStockID[1] = kPropSlot;
    weaps.weapHolder[1] = kUser;
    players.pHolding[kUser] = 1;
    sceneObjects.no_items = 1;
    items.iStockID[1] = kItemSlot;
  }

  // Starts promo id from person 2 to the user about `about`, as its delivery does.
  static void Start(int id, About about) {
    TriggerPromo(kSpeakerP, kUser, id);
    const int arg = about == About::kSubject ? 3
                    : about == About::kProp  ? 1000 + kPropSlot
                    : about == About::kItem  ? 1000 + kItemSlot
                    : about == About::kPlace ? gam.gamLocation
                                             : 0;
    roster.charPromoVariable[Row(2)] = arg;
    if (about == About::kSubject) AddActor(kSubject, kSubjectP);
  }

  static void Tick() {
    if (scr.keytim > 0) --scr.keytim;
    ManagePromos();
    ctl.cClick = 0;
    ctl.cExit = 0;
  }

  // Runs the promo to its end, answering its question with `answer` (1 or 2) once answers
  // count; every line shown is kept.
  std::vector<std::string> RunOut(int answer) {
    std::vector<std::string> shown;
    int asked = 0;
    for (int t = 0; t < 1200 && promo.matchPromo > 0; ++t) {
      if (promo_test::AnswerIfAsked(answer)) ++asked;
      Tick();
      for (const std::string* line : {&promo.promoLineA, &promo.promoLineB})
        if (!line->empty() && std::find(shown.begin(), shown.end(), *line) == shown.end())
          shown.push_back(*line);
    }
    asked_ = asked;
    return shown;
  }

  // Runs the promo out on `answer` (0: it asks nothing) and expects it to end, to ask or not as
  // the answer says, and to show its lines with every name filled in.
  std::vector<std::string> RunToEnd(int answer) {
    const std::vector<std::string> shown = RunOut(answer);
    EXPECT_EQ(promo.matchPromo, 0) << "still running";
    EXPECT_EQ(asked_ > 0, answer > 0) << "asked or not";
    if (answer > 0) {
      EXPECT_EQ(promo.negVerdict, answer == 1 ? 1 : -1);
    }
    EXPECT_FALSE(shown.empty());
    for (const std::string& line : shown)
      EXPECT_EQ(line.find('{'), std::string::npos) << "unfilled: " << line;
    return shown;
  }

  int asked_ = 0;
};

using Lines = std::vector<std::string>;
inline bool Says(const Lines& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}
inline int Anger(int p) { return players.pAnger[Row(p)]; }
inline int Agenda(int p) { return players.pAgenda[Row(p)]; }
inline int PickUp(int p) { return players.pPickUp[Row(p)]; }
inline int Anim(int p) { return players.pAnim[Row(p)]; }
inline void Set(int a, int b, int level) {
  roster.charRelationship[Row(a)][Row(b)] = level;
  roster.charRelationship[Row(b)][Row(a)] = level;
}

// The feeling of character a toward character b's civilian identity.
#define FEEL(a, b, level) EXPECT_EQ(GetRelationship(a, b, 1), level) << "feeling " #a "->" #b

}  // namespace peer_test
