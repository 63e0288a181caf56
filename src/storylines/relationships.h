// What every character feels about every other: the signed levels tied to the identity in which
// the other was met, the four pointers (friend, lover, enemy, partner) and the team.
#pragma once

// RelationshipCode levels as GetRelationship reads them; the stored value moves one further from
// zero when the feeling concerns the other's super identity (2, 12, -2, -12, -22).
inline constexpr int kNeutral = 0, kFriend = 1, kLover = 11, kEnemy = -1, kGrudge = -11,
                     kAtWar = -21;

// char_'s level toward v as it applies to v's identity `coz` (1 civilian, 2 super): -21, -11,
// -1, 0, 1 or 11. Knowing v's secret identity makes both identities one. Any other stored value
// reads as neutral.
int GetRelationship(int char_, int v, int coz);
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
