// The conversations that open a war and that announce a newcomer to one: the challenge (1000,
// 1001), in which the ruler's side and a challenger trade one page each while war is declared
// and the sides line up, and the joiner's announcement to an enemy (1002) or an ally (1003).
// The words are in conversations/promo_scripts_war.h.
#pragma once

inline constexpr int kPromoChallenge = 1000;          // the defender speaks first
inline constexpr int kPromoChallengeAnswered = 1001;  // the challenger speaks first
inline constexpr int kPromoJoinEnemy = 1002;
inline constexpr int kPromoJoinAlly = 1003;

// The war family's tick while its promo runs; false for an id it has no script for.
bool WarPromos();
// The challenge's script (1000, 1001); nothing for another id.
void WarIntros();
// The signed thread of a challenge line by scene person `speaker` to `listener`: its topic from
// the district's rulers, the sides' sizes and territory, the two identities, stats and last
// fight; negative in the villain voice. May cast an ally of either as the third party.
int GetIntroContext(int speaker, int listener);
// The signed thread of a joiner's announcement.
int GetJoinContext(int joiner);
// A computer person who has just put on its super identity while its side is at war here joins
// the war, and, with an enemy to go for and nothing else said, announces it to that enemy or to
// an ally (the user's person in place of either when it is of the user's team).
void JoinWarByChange(int cyc);
