// Pending promos on characters (charPromo, charPromoVariable): queueing, revision and delivery,
// the start of a promo with the casting of its roles and names, and the once-per-hour rule.
#pragma once

#include <functional>
#include <string>

// Starts promo id with scene person cyc as speaker (0 none) and v as addressee; replaces any
// promo that runs. A caller may set promo.promoTim to 0 right after for the first lines at once.
void TriggerPromo(int cyc, int v, int id);
// Queues promo id with its argument on character char_ when Rnd(0, chance) is 0, it holds none,
// acts in no running promo and the id has not started this game hour.
void RiskPromo(int char_, int id, int promoVar, int chance);
// Tests watch what is asked of RiskPromo (character, id, argument, chance) through this.
inline std::function<void(int, int, int, int)> riskPromoWatch;
// Cancels the pending promo of scene person cyc when it no longer fits (v: the user's person).
void RevisePromos(int cyc, int v);
// Casts scene person cyc into role 1..3 of the running promo.
void AddActor(int role, int cyc);
// What character speaker (0 none) calls character char_ in identity coz (0 the one worn).
std::string GetPromoName(int speaker, int char_, int coz);
// The role (1 addressee, 2 speaker; 2 when both) scene person cyc plays in the running promo.
int FindActor(int cyc);
// 1 when scene person cyc can take part in a promo: inside the arena, alive, present, not frozen.
int PromoViable(int cyc);
// The stock slot and the type of the prop in a scene person's hand, 0 none.
int HeldPropStock(int person);
int HeldPropType(int person);
// The game clock as hours since the first hour of year 1.
int EncodedTime();
// The game hour promo id last started in this run, kNeverStarted for none.
int PromoLastStarted(int id);
// Always 0: no promo asks its holder to act before it is delivered.
int PromoIntent(int id);
// The law's hook on a crime: nothing in this game.
void RiskArrest(int officer, int person);
// The end of a computer person's behaviour: maybe find a promo to bring, revise the one it
// holds, walk up to the user with it and start it.
void DeliverPendingPromo(int cyc);
// The user's own positive pending promo starts, with no speaker, once the scene has settled.
void DeliverOwnPromo(int person);
