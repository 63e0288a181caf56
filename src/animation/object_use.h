// Using and rearranging the props a person carries: the guitar slung and unslung, a catch, money
// spent, bags put on, taken off, packed and unpacked, the skateboard put underfoot, coins paid
// into the jukebox or a vending machine, straining under a prop too heavy to hold, and the
// states of the powers that pull, change and conjure props. A reload after a shot lives here too.
#pragma once

inline constexpr int kAnimSlingGuitar = 130, kAnimUnsling = 131, kAnimCatchProp = 132,
                     kAnimSpendMoney = 133, kAnimPutOnBag = 134, kAnimTakeOffBag = 135,
                     kAnimIntoBag = 136, kAnimOutOfBag = 137, kAnimSkateboard = 138,
                     kAnimCoinMachine = 139, kAnimStrain = 140, kAnimAttract = 141,
                     kAnimReload = 142, kAnimAlchemy = 143, kAnimManifest = 144;

// The blocks of states 130 to 144 (the frame runs 140 to 144 after its heavy-prop check).
void ObjectUseStates(int person);

// A shooter (or one reloading) on a seat item: the seated legs (a motorcycle's on one), the hips
// lowered and the seat's depth. Nothing without a seat.
void ShooterSeat(int person);

// The prop type a conjuring or a change by power makes: a random type other than the held one's
// and the pay phone, drawn again until one qualifies (at most 100 draws, then the lowest such).
int ConjuredPropType(int heldType);
