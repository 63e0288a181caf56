#include "objects/signature_props_standin.h"

// clang-format off
int StockPropType(int /*prop*/) { return 0; }
std::string PropTypeName(int /*type*/) { return ""; }
void AssignWeapon(int /*char_*/, int /*type*/) {}
// clang-format on
