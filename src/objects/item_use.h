// What people and other objects do with the scene's items: the item within reach, pushes that
// stop at walls, fire, taking a seat and staying bound to it, riding a vehicle, watching
// television, working at a computer and standing at a vending machine.
#pragma once

// The nearest free, unstacked item whose reach holds the point; 0 none, or when the person
// stands on a platform or carries an item.
int NearestItem(int person, double x, double y, int offset);
// Holds item n's push point on the floor and on this side of every block.
void ItemPushLimits(int n);
void IgniteItem(int n);
void ExtinguishItem(int n);
// A standing or walking person sits on seat v (0: the nearest in reach) when it may.
void FindSeat(int person, int v);
// Each tick of sitting: on seat v, or (v 0) on the bench point.
void BindToSeat(int person, int v);
// The ridden vehicle goes where its rider is.
void BindToVehicle(int person, int v);
// 1 standing, 2 sitting in front of television n and facing it; else 0.
int WatchingTV(int person, int n);
// The user's person disturbs the viewers of television n.
void DisturbTV(int person, int n);
// The computer the person works at, 0 none.
int FindComputer(int person);
void BindToComputer(int person, int n);
// The whole vending machine the person stands at, 0 none.
int VendingVicinity(int person);
