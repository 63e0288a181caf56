// The catalogue of sheets: every family's table, gathered once in one list.
#include <vector>

#include "combat/standing/move_sheet.h"

namespace {

const std::vector<MoveSheet>& Catalogue() {
  static const std::vector<MoveSheet> all = [] {
    std::vector<MoveSheet> sheets;
    // The lifts before the suplexes: a suplex that goes on as a lift's finish runs it next pass.
    // The leaps after the holds and suplexes they go on as (next pass), the takedowns after them:
    // the backbreaker finish runs in the pass a lift hands the victim to it; the holds from
    // behind, nelsons and tombstones after them. The reverse moves, gutwrench lifts and jumping
    // moves close the order: what they go on as (the bulldog, the backbreaker finish, the
    // Sitting Powerbomb) runs next pass, and the lifts and catches that go on as them (the
    // Skyscraper Powerbomb, the X-Factor) run them in the same pass.
    for (const auto family :
         {ThrowSheets, CarrySheets, PowerbombSheets, SuplexSheets, HoldSheets, LeapSheets,
          TakedownSheets, NelsonSheets, ReverseSheets, GutwrenchSheets, JumpingSheets})
      for (const MoveSheet& sheet : family()) sheets.push_back(sheet);
    return sheets;
  }();
  return all;
}

}  // namespace

std::span<const MoveSheet> MoveSheets() { return Catalogue(); }

const MoveSheet* SheetOf(int move) {
  for (const MoveSheet& sheet : Catalogue())
    for (const int id : sheet.ids)
      if (id == move) return &sheet;
  return nullptr;
}
