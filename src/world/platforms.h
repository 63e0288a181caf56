// Scene items as platforms and obstacles: climbing onto them, standing and walking on them,
// jumping down, running into walls, the Train's benches and the roll for slipping on landing.
#pragma once

// pPlatform values: 0 the floor, kItemPlatform + n standing on scene item n.
inline constexpr int kItemPlatform = 100;
// The stretches of the Train's (13) back-wall benches where a person sits down, x from and to.
inline constexpr double kTrainBenches[4][2] = {{20, 275}, {530, 630}, {885, 990}, {1245, 1495}};

// Starts the climb onto a platform (state 30); a victim being moved climbs along, the two
// targets spread so that both keep their spacing.
void MountPlatform(int cyc, int newPlatform, int platformX, int platformY, int platformZ);
// Starts the jump down from a platform (state 32) to the landing point.
void DismountPlatform(int cyc, int newPlatform, int dismountX, int dismountY, int dismountZ);
// The roll for losing one's footing after a climb or a landing.
void RiskSlip(int cyc);
// Sits a walker down on one of the Train's benches when it pushes against the back wall there.
void FindScenerySeat(int cyc);
// Every landing point counts as free.
int OpenSpace(int checkX, int checkY);

// Steps of the collision step. The start and old positions are the whole-number ones the step
// took on entry; entryPlatform is the PlatformCode then.
// Holds a person on the item it stands on, and lets it walk off.
void StandOnItem(int cyc, int entryPlatform);
// Stops a person on the floor at items' edges and turns a long push into a climb.
void ItemObstacles(int cyc, int entryPlatform, int startX, int startY, int oldX, int oldY);
// Hurts a person whom an imposed run drove into a wall, a floor limit or an item.
void RunIntoWall(int cyc);
