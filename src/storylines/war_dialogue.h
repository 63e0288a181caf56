// The war conversations after the challenge: the gang-up (1004), defection and desertion (1005,
// 1006), what follows an elimination (1010-1017), a war's end (1020-1025), the reports of a
// battle the user lost (1030-1036), the refused exits (1040-1043) and the awakening of new
// powers (1050). Each is a script of pages read by WarDialogue; the words are
// conversations/war_talk.h. The ids are queued by the war, defeat and exit rules.
#pragma once

// The war family's tick for these ids while one runs; false for an id it has no script for.
bool WarDialogue();
// The thread of an elimination's farewell or taunt (1010, 1011) between scene persons winner
// (0 when nobody beat the loser) and loser: how the fight ended, their stats, identities and
// last fight. Always positive; the caller signs it for the villain voice.
int GetEliminationContext(int winner, int loser);
// The signed thread of the victory speech (1020) by scene person speaker to addressee: what
// happened to the district and to the two sides' share of the city.
int GetWinContext(int speaker, int addressee);
