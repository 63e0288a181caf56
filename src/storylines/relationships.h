// What every character feels about every other: the signed levels tied to the identity in which
// the other was met, the four pointers (friend, lover, enemy, partner) and the team.
#pragma once

#include <cstddef>

#include "characters/character_record.h"
#include "core/whole_number.h"

// RelationshipCode levels as GetRelationship reads them; the stored value moves one further from
// zero when the feeling concerns the other's super identity (2, 12, -2, -12, -22).
inline constexpr int kNeutral = 0, kFriend = 1, kLover = 11, kEnemy = -1, kGrudge = -11,
                     kAtWar = -21;

// char_'s level toward v as it applies to v's identity `coz` (1 civilian, 2 super): -21, -11,
// -1, 0, 1 or 11. Knowing v's secret identity makes both identities one. Any other stored value
// reads as neutral. Inline: every person asks it of every other several times a tick.
inline int GetRelationship(int char_, int v, int coz) {
  if (char_ < 0 || char_ > no_chars || v < 0 || v > no_chars) return 0;
  const auto a = static_cast<std::size_t>(char_), b = static_cast<std::size_t>(v);
  const int s = ToWhole(roster.charRelationship[a][b]);
  if (roster.charKnowledge[a][b] > 0) {
    switch (s) {
      case -22:
      case -21:
        return kAtWar;
      case -12:
      case -11:
        return kGrudge;
      case -2:
      case -1:
        return kEnemy;
      case 1:
      case 2:
        return kFriend;
      case 11:
      case 12:
        return kLover;
      default:
        return kNeutral;
    }
  }
  if (coz != 1 && coz != 2) return kNeutral;
  if (s == -(20 + coz)) return kAtWar;
  if (s == -(10 + coz)) return kGrudge;
  if (s == -coz) return kEnemy;
  if (s == coz) return kFriend;
  if (s == 10 + coz) return kLover;
  return kNeutral;
}
// 1 when scene person cyc does not dislike v and the two are partners or share a team above 0.
int TeamMates(int cyc, int v);
// Sets the level both ways (each tied to the identity the other wears), updates the pointers
// and, on the game screen, queues the reactions of the user's loved ones and of bystanders and
// calms the two persons. A request of 2 means lover; friends of two genders may become lovers.
void ChangeRelationship(int char_, int v, int newRelationship);
// Moves the character to team 0, 1 or 2: old and new team-mates react, war with the new side is
// lifted, a mission for a client of the old side ends, and a war here is re-joined on the new side.
void JoinTeam(int char_, int team);
// char_ becomes v's partner: friends (or lovers), on v's team, each the other's partner.
void BecomePartners(int char_, int v);
