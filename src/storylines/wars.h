// Wars over the districts: the per-person trigger of challenges, defections and desertions, the
// declaration, who takes part, the lining-up of the two sides, and the queries asked during a
// war. Being at war is a level of -21 between two characters; a district's war is its
// mapThreat (above 0 the challenging captain, below 0 settled during this visit).
#pragma once

// Per person and sub-step while no promo runs, story mode only: may challenge a person of the
// other side to a war (promo 1000 or 1001), defect or desert during one (1005, 1006), and
// starts the user's own pending promo.
void TriggerStorylines(int cyc);
// The ruler-side captain cyc declares war on the challenging captain v: the captains and every
// war-viable pair of the two sides are at war, the threat names the challenger, counts and
// territory are recounted.
void DeclareWar(int cyc, int v);
// 1 when the person is present, alive, on the captain's team (an independent side being only
// the captain and its partner) and not locked in a cell above 50.
int WarViable(int cyc, int captain);
// 1 when each of the two may be fought in the identity it wears.
int CostumeWarViable(int cyc, int v);
// While the sides are called: fighters line up behind their captains, away from the other
// captain; bystanders walk off the floor.
void SplitIntoTeams(int captainA, int captainB);
// Every fighter takes someone it is at war with (or holds a grudge against) as its target.
void WageWar();
// The highest-numbered present person fighting cyc in this district's war (or in a fight
// scene), 0 none.
int CombatStatus(int cyc);
// CombatStatus(cyc) > 0, found sooner: any foe answers, the last one found first.
bool FightsAnyone(int cyc);
// Present, living persons of the team in combat, stored in teamCount; team -1 counts every
// present, living person and stores nothing.
int CountCombatants(int team);
// The nearest present team-mate of cyc other than `except` (alive or not; one who dislikes cyc
// counts 300 farther), 0 none and always 0 for an independent.
int FindAlly(int cyc, int except);
// The nearest present person (alive or not) on another side who opposes cyc, 0 none.
int FindOpponent(int cyc);
// cyc joins the war of its side: at war with every viable person of the rival side. Returns the
// nearest of them, 0 none.
int JoinWar(int cyc);
// Every war level between the person's character and anyone becomes enmity of the same identity.
void LeaveWar(int cyc);
// At scene set-up: a war that resumes here takes its ruler and challenger as the two captains,
// since the captains are not saved, and goes on between them (the sides at war again, each
// fighter with a target); with either captain absent or dead it lapses (threat 0).
void ResumeWar();
