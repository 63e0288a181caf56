/*
 * Moves a beaten person from the throes out of the fight by writing the shared player rows.
 * TriggerDeath draws the death mark first and then hands over to ConcedeDefeat, which may overrule
 * it; the winner appears only in the log.
 */
#include "storylines/defeat_standin.h"

#include <string>

#include "animation/animation_frame.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "platform/log.h"
#include "storylines/storylines_standin.h"
#include "ui/sound_effects.h"

namespace {

constexpr int kSuperIdentity = 2;

}  // namespace

void TriggerDeath(int person, int anim) {
  if (!ValidPersonRow(person, "TriggerDeath")) return;
  auto& p = players;
  const size_t n = static_cast<size_t>(person);
  platform::Log("P" + std::to_string(person) + " goes into death throes (state " +
                std::to_string(anim) + ")");
  DeathVoice(person, 1, 1);
  ChangeAnim(person, anim);
  p.pDead[n] = Rnd(0, 1);
  // A second draw clears half of the marks: 1/2 times 1/2 leaves 1 in 4.
  if (p.pCostume[n] == kSuperIdentity && Rnd(0, 1) == 0) p.pDead[n] = 0;
  ConcedeDefeat(p.pAttacker[n], person);
}

void ConcedeDefeat(int winner, int loser) {
  if (loser <= 0 || loser >= kPlayerRows) return;
  auto& p = players;
  const size_t n = static_cast<size_t>(loser);
  // Anyone else drops to 1 below, so a repeated concession stops here and the side is not
  // recounted.
  if (p.pActive[n] <= 1) return;
  platform::Log("P" + std::to_string(loser) + " concedes" +
                (winner > 0 ? " to P" + std::to_string(winner) : std::string()));
  if (loser == p.matchPlayer)
    p.pDead[n] = 1;
  else
    p.pActive[n] = 1;
  // The loser's side has one fighter fewer.
  const int c = p.pChar[n];
  if (c >= 1 && c <= no_chars) CountCombatants(ToWhole(roster.charTeam[static_cast<size_t>(c)]));
}
