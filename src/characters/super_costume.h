// Newly made super costumes: one or two colours from two fixed palettes dress a fixed set of
// pieces. A colour of the alternate palette is negative; a piece dressed in it takes its
// alternate variant, tinted with the colour's absolute values, so no stored tint is negative.
#pragma once

#include "characters/costume_rules.h"

// With tone above 0 a plain colour, otherwise an alternate one (negated). The colour is left in
// `scratch` and returned as well.
ScratchColour GenerateCostumeColour(int tone);

// Replaces every slot of the super identity but the face, hair and beard (which generation
// copied from the civilian look before), then conforms it to the gender and matches its skin.
void GenerateSuperCostume(int char_);
