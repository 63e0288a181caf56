// Knock-downs and falls: how a person goes down, staggers, guards, topples, skids, is thrown and
// lands, ending lying (90, 91), on all fours (93) or kneeling (96).
#pragma once

// The per-tick scripts of states 50 to 83.
void FallStates(int person);
// The knock-down of a person whose balance is spent: a throw through the air (80-83) or a fall on
// the spot (70-75); holds and seats let go, down time and balance renewed.
void TriggerFall(int person);
// Drops the person onto the back (50, 51 or 52) by its stagger point.
void SellBackFall(int person);
// Drops the person onto the front (53, 54 or 55); a 53 drawn from 55 mirrors the stagger point.
void SellFrontFall(int person);

// Snaps one limb of the person to pose `pose` at once, as the renderer does below blend 2.
void SharpTransition(int person, int limb, int pose);
