// The lessons and the reading page: which lesson may be offered now, and the tick of the
// reading page (a tip, a district's ruler, a secret identity or a world record found in a book
// or on a screen) and of the trivia about world records. The lessons' words are in
// conversations/promo_scripts_lessons.h, the tips' and records' in promo_scripts_trivia.h.
#pragma once

// 1 when lesson n (1..no_tutorials) may be offered now: not given yet, the lessons it builds on
// given, and the powers it speaks of held by the user's character; else 0.
int TutorialViable(int n);

// The tick of the reading page (600) and of a world-record trivia promo (681..692) while it
// runs; false for any other id, whose lines a table holds.
bool TutorialPromos();
