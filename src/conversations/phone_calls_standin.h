// Stand-ins for the phone calls until they exist: answering a ringing phone or lifting a wall
// phone only holds it to the ear, as the phone gesture does, with no call behind it.
#pragma once

// The person answers the ringing phone. Stand-in: the phone gesture of FakePhoneCall.
void AnswerPhone(int person, int prop);
// The phone held to the ear: a 30-tick gesture (pose 1001); a computer person holds it
// Rnd(30, 300) ticks, its state's counter set to minus that many.
void FakePhoneCall(int person);
