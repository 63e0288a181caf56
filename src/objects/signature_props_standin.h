// Stand-in for handing a character its signature prop until the prop stock knows its types.
#pragma once

#include <string>

// The prop type of stock row `prop`; 0 while the stock does not record types.
int StockPropType(int prop);
// The name of a prop type, "" when unknown.
std::string PropTypeName(int type);
// Gives char_ a free stock prop of the type; the stand-in hands out nothing.
void AssignWeapon(int char_, int type);
