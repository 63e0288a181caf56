// How bystanders react: witnesses of an attack take a side, computer persons turn on a person,
// go to or flee from a place, walk off the floor or stop. Only computer persons are moved,
// except by StayStill.
#pragma once

// cyc (the attacker) hurt v (the victim): every witness who sees the attacker may take the
// victim's side or join the attack, and pending promos are risked on the witnesses and victim.
void AlertOthers(int cyc, int v);
// A computer person cyc turns on v: focus and anger v, follows it, drops a carried item.
void AlertPlayer(int cyc, int v);
// Witnesses of what cyc did to scene item `code` (1-99) or to prop code - 100 (throwing it,
// setting it alight): each computer person in sight of cyc and able to notice that is a law
// officer no friend of cyc's or the location's keeper turns on cyc when cyc is the user's person,
// and otherwise, with free hands, goes to fetch the thing. Toward the user's person a Hero who
// would stop it counts as an officer. `other` (0 none) is no witness.
void AlertToItem(int cyc, int other, int code);
// Every computer person but cyc, half the time, goes near the point (scare 0, or wearing the
// super identity) or flees from it, half of those at a run. cyc 0 for an alert with no cause.
void AlertToLocation(int cyc, int alertX, int alertY, int scare);
// A computer person cyc whose walk target lies on the floor heads 200 beyond its nearer side.
void LeaveArea(int cyc);
// cyc stops where it stands and keeps that spot as its wander target.
void StayStill(int cyc);
