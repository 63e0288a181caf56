// How props get into and out of people's hands: what the rest of the game asks of a scene prop
// and its type, which prop a person reaches for and whether it is in reach, the telekinetic pull's
// choice, letting a held prop fall, a bag spilling, taking a prop from the floor, a table, a bag
// or another person, handing one over and the stand at the basketball hoop.
#pragma once

#include "ui/sound_table.h"

// A scene prop's fields; a row outside the scene's list reads as 0 (no prop).
int PropType(int prop);
int PropWear(int prop);  // 0 in the hand, 2 slung on the body, 7 underfoot
double PropX(int prop);
double PropY(int prop);  // below 0 once taken out of play
double PropGround(int prop);
int PropHolder(int prop);
int PropStockID(int prop);
int PropFire(int prop);
// 1 while the scene prop rings.
int PhoneRinging(int prop);
int WeapLuggage(int bag);  // the prop packed in the bag, 0 none
// Points the prop back at the person now holding it (0 nobody).
void SetPropHolder(int prop, int person);

// A prop type's columns; a type outside the table reads as type 0 ("None").
int WeaponHold(int type);
int WeaponGun(int type);
int WeaponLiftLimit(int type);
int WeaponTaunt(int type);
SoundName WeaponSound(int type);

// 1 when the prop is within the person's reach from the point (checkY compared with floor
// lines); offset widens the reach.
int WeaponRange(int person, int prop, double checkX, double checkY, int offset);
// The best prop in reach from the point, 0 when the hand is full or none is in reach.
int NearestWeapon(int person, double checkX, double checkY, int offset);
// The loose prop a telekinetic person pulls, 0 none.
int AttractWeapon(int person);
// The held prop falls when a draw of 0 to 999 is at most the risk (twice the risk for a steel
// chair); a risk of at most 100 may also shed a worn bag or spill its content.
void DropWeapon(int person, int risk);
// The bag's content falls out, tossed up from the bag.
void LoseLuggage(int bag);
// The taker (hand empty) takes the prop; fromPerson is the one robbed, 0 for a prop lying,
// hanging, in a bag, pulled or new.
void SnatchWeapon(int taker, int fromPerson, int prop);
// 1 when the giver may hand the held prop to the receiver within rangeX.
int GiveViable(int giver, int receiver, int rangeX);
// 1 when a throw of the person goes at the hoop.
int BasketViable(int person);
