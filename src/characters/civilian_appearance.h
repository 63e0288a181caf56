// The looks a generated character takes from the roster: hair, hair colour and beard, and the
// costumes of both identities, most of them borrowed from donors among the other characters.
// Generation expects the roster's rows 1..no_chars to hold complete characters.
#pragma once

// Draws of a donor search before it gives up; a roster in which nobody qualifies must not hang.
inline constexpr int kDonorDrawLimit = 1000;

// 1 for a base hairstyle (darker natural tints, a brighter beard, rarer on special heads).
int HairBase(int h);

// The civilian hairstyle and extension; with colour above 0 the hair tint; with beard above 0
// the beard (its tint needs colour too). Then hair and beard are copied to the super identity.
void GenerateHair(int char_, int colour, int beard);

// Dresses identity coz (1 or 2) from a donor of the roster, or for the super identity half of
// the time in a newly made costume; then conforms it to the gender and matches its skin.
void GenerateCostume(int char_, int coz);
