// What the costume rules need of the scene's persons: when the editor mirrors a limb, the person
// it shows gets a new sprite for that limb. Until the hook is set no sprite is replaced.
#pragma once

#include <functional>

struct LimbReplacement {
  // Replaces the shown person's sprite of limb 1-13 with the clip of that variant.
  std::function<void(int limb, int variant)> replaceShownLimb;
};
inline LimbReplacement limbReplacement;
