// Stand-in for the conversation engine's tick until the engine exists: the page clock, skipping,
// the question and its answers, and the lines on show. Only the time machine's two questions
// have scripts; any other promo ends after a short silence so that nothing waits on it.
#pragma once

// Page-clock ticks after which a promo with no script of its own ends.
inline constexpr int kPromoSilentEnd = 18;
inline constexpr double kPromoY = 355;       // the bubble's centre line, design units
inline constexpr double kPromoLineGap = 16;  // each of two lines sits this far off the centre
inline constexpr int kPromoGrey = 0x999999;  // an answer that is not chosen

// Makes the scene person the one who speaks this tick, toward v (0 nobody). expression: eye
// value 1 angry, 2 neutral, 3 happy, 0 leaves the eyes. Gestures are not drawn yet.
void MakeSpeech(int cyc, int v, int expression, int gesture);
// Moves the running promo to stage 0 (talk), 1 (question) or 2 (outcome) at its first page.
void NextStage(int newStage);
