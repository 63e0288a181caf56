// Ringing phones answered: the choice of the call the user's person hears (a call of the phone
// family, a mission, a lesson, a trivia question or a follow-up that waited for the next call),
// a computer person's talk on the phone, the receiver of a wall phone at the ear, and the maker's
// pages that two calls open in the browser.
#pragma once

#include <string>

// The person takes or uses a ringing phone: the ring stops, and the user's person hears a call
// when no promo runs; a computer person talks on it for a while.
void AnswerPhone(int person, int prop);
// The receiver of a wall phone at the ear: 30 ticks (pose 1001); a computer person holds it
// Rnd(30, 300) ticks, standing still for as long.
void FakePhoneCall(int person);
// The call the user's person hears when answering now: the rounds of draws, before a waiting
// follow-up call takes its place. Draws on the random source.
int ChoosePhoneCall(int person);

// The maker's pages on two social networks (1 or 2), as this build sets them.
const char* MakerPageName(int page);
const char* MakerPageLink(int page);
// Opens the maker's page in the browser; false (logged) for a page that is not http or https.
bool OpenMakerPage(int page);
