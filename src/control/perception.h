// What a scene person notices: whether it may look around, whether it sees or is near another,
// whether attacking someone makes sense, who witnesses a deed. None of these changes anything
// besides random draws; the alerts that act on what is seen are in alerts.h.
#pragma once

#include "bodies/player.h"
#include "control/alerts.h"

// 1 when the person may look around and change its focus: not in a standing or ground move,
// not moved by another, not deep in a strike (a computer person not at all), not the one a
// running promo's bubble points at.
int FocViable(int cyc);
// 1 when attacking v is sensible for cyc; relationship, mind control, holds, rising immunity,
// presence and self are tested in order. Makes its own random draws on every call.
int AttackSensible(int cyc, int v);
// 1 when v lies strictly within rangeX along the floor and rangeY in depth of cyc, and, with
// facing above 0, cyc also sees v.
int InProximity(int cyc, int v, int rangeX, int rangeY, int facing);
// 1 when cyc sees v: awake, clear-headed and upright, facing v within a screen's width, v not
// invisible, no prison cell between them. Always 1 between two persons locked in a move.
int LineOfSight(int cyc, int v);
// The nearest person (by GetDistance) other than cyc and v who may look around, sees cyc and
// shares the screen with it; with role above 0 only one of that role while cyc has another.
// Ties go to the lower number; 0 none.
int FindWitness(int cyc, int v, int role);
// Crimes are not tracked: always 0.
int FindCrime(int cyc, int v, int promos);
// 1 when cyc is a hero who would stop v: not fond of v, not v's team-mate, and in its super
// identity or without powers.
int LawEnforcer(int cyc, int v);
// Says that a caller asked about a number outside the scene.
void ReportNotPerceived(int person, const char* caller);
// A person of the scene. 0 means "none" and is quiet; any other number outside the scene is a
// caller's mistake and is logged. Inline: asked of every pair of persons.
inline bool PerceivedPerson(int person, const char* caller) {
  if (PersonInScene(person)) [[likely]]
    return true;
  if (person != 0) ReportNotPerceived(person, caller);
  return false;
}
