#include "bodies/condition_standin.h"

#include <algorithm>
#include <cmath>

#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "characters/character_record.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"

namespace {

size_t Row(int person) { return static_cast<size_t>(person); }

bool Person(int person) {
  return person >= 1 && person <= players.no_plays && person < kPlayerRows;
}

int CharOf(int person) {
  if (!Person(person)) return 0;
  const int c = players.pChar[Row(person)];
  return c >= 0 && c <= no_chars ? c : 0;
}

}  // namespace

void ManageTransformations(int person) { TraceStep("ManageTransformations", person); }

int LinkAt(const std::vector<int>& table, int row) {
  if (row <= 0 || static_cast<size_t>(row) >= table.size()) return 0;
  return table[static_cast<size_t>(row)];
}

void PlayTransformSound(int person) {
  if (Person(person))
    ProduceSound(sounds.sTransformation, players.pX[Row(person)], players.pGround[Row(person)], 1);
}

int GetTransformCode(int person) {
  return ToWhole(roster.charTransform[static_cast<size_t>(CharOf(person))]);
}

void CheckMission(int) {}
