#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "core/stores.h"
#include "core/utilities.h"
#include "core/whole_number.h"
#include "frontend/editor_state.h"
#include "frontend/save_screens.h"
#include "platform/log.h"
#include "platform/store.h"
#include "ui/formatting.h"
#include "ui/labels.h"
#include "ui/text_slots.h"

namespace {

namespace id = ScreenId;

constexpr int kLastTick = 10;   // gotim above this, the message has shown and the work is done
constexpr int kScratchRow = 0;  // where the present character waits while the past comes back

std::size_t Row(int n) { return static_cast<std::size_t>(n); }
bool IsCharacter(int c) { return c >= 1 && c <= no_chars; }

// The level of a stored feeling, whichever identity it concerns (-21, -11, -1, 0, 1, 11).
int FeelingLevel(double stored) {
  switch (ToWhole(stored)) {
    case 1:
    case 2:
      return 1;
    case 11:
    case 12:
      return 11;
    case -1:
    case -2:
      return -1;
    case -11:
    case -12:
      return -11;
    case -21:
    case -22:
      return -21;
    default:
      return 0;
  }
}

// A level as stored toward a character who wears `identity`: one further from zero for the super
// identity.
double StoredFeeling(int level, double identity) {
  const int step = ToWhole(identity) == kSuper ? 1 : 0;
  if (level > 0) return level + step;
  if (level < 0) return level - step;
  return 0;
}

// The user's feelings become the others' feelings toward the user, each stored against the
// identity that the other wears.
void MirrorFeelings(int user) {
  const std::size_t u = Row(user);
  for (int v = 1; v <= no_chars; ++v) {
    if (v == user) continue;
    const double theirs = roster.charRelationship[Row(v)][u];
    double& mine = roster.charRelationship[u][Row(v)];
    mine = std::isnan(theirs) ? theirs
                              : StoredFeeling(FeelingLevel(theirs), roster.charCostume[Row(v)]);
  }
}

// A snapshot is there to bring back once its Progress and Characters copies hold a recording.
bool SnapshotStored() {
  return platform::OpenStore(StoreForLoad("Progress")).Has("gamChar") &&
         platform::OpenStore(StoreForLoad("Characters")).Has("charName");
}

// The present character takes over another row: that row's recorded identity moves to the
// present character's own row, which would otherwise be a second copy of the same person.
void HandOverIdentity(int recordedUser, int presentRow) {
  const std::size_t p = Row(presentRow);
  const std::array<double, 4> links = {roster.charPartner[p], roster.charLover[p],
                                       roster.charFriend[p], roster.charEnemy[p]};
  CopyCharacter(recordedUser, presentRow, 0);
  roster.charPartner[p] = links[0];
  roster.charLover[p] = links[1];
  roster.charFriend[p] = links[2];
  roster.charEnemy[p] = links[3];
}

void SaveRestoredWorld() {
  if (!SaveWorldStores(true))
    platform::LogError(
        "Saving restored state failed: the stores that were not written keep "
        "the world from before the journey");
}

}  // namespace

TimeStamp MakeTimeStamp(int hour, int mins, int day, int month, int year) {
  TimeStamp stamp;
  stamp.timeLog = std::to_string(hour) + ":" + Dig(mins);
  const std::string monthName =
      month >= 1 && month <= 12 ? std::string(textMonth[Row(month)]) : std::string();
  stamp.dateLog = DescribeNumber(day) + " " + monthName;
  stamp.yearLog = std::to_string(year);
  return stamp;
}

void RecordTimeSnapshot() {
  const TimeStamp stamp =
      MakeTimeStamp(GetRealHour(), GetRealMins(), GetRealDay(), GetRealMonth(), GetRealYear());
  const TimeStamp earlier{gam.gamTimeLog, gam.gamDateLog, gam.gamYearLog};
  gam.gamTimeLog = stamp.timeLog;
  gam.gamDateLog = stamp.dateLog;
  gam.gamYearLog = stamp.yearLog;
  // The stamp announces the snapshot: the copies and the stamp are saved as one set, or neither.
  scr.screenAgenda = kAgendaRecordTime;
  const bool saved = SaveWorldStores(true, SaveSystem);
  scr.screenAgenda = 0;
  if (!saved) {
    gam.gamTimeLog = earlier.timeLog;
    gam.gamDateLog = earlier.dateLog;
    gam.gamYearLog = earlier.yearLog;
    platform::LogError("Saving time failed: the earlier record (" +
                       (gam.gamTimeLog.empty() ? std::string("none") : gam.gamTimeLog) +
                       ") stands");
  }
}

bool RestoreTimeSnapshot() {
  if (gam.gamTimeLog.empty()) {
    platform::Log("Restoring time: no snapshot has been recorded; nothing changes");
    return false;
  }
  scr.screenAgenda = kAgendaRestoreTime;
  const std::string recorded = gam.gamTimeLog;
  if (SetAsideDamagedWorld(WorldRead::kDuringPlay)) {
    scr.screenAgenda = 0;
    platform::LogError("Restoring time: the snapshot of " + recorded +
                       " is damaged; nothing changes");
    return false;
  }
  if (!SnapshotStored()) {
    scr.screenAgenda = 0;
    platform::LogError("Restoring time: the snapshot of " + gam.gamTimeLog +
                       " is not in the stores; nothing changes");
    return false;
  }

  platform::Log("Backing up star");
  const int present = gam.gamChar;
  const bool keepStar = IsCharacter(present);
  if (keepStar) {
    CopyCharacter(present, kScratchRow, kAgendaRestoreTime);
    roster.charCostume[Row(kScratchRow)] = roster.charCostume[Row(present)];
    roster.charX[Row(kScratchRow)] = roster.charX[Row(present)];
    roster.charY[Row(kScratchRow)] = roster.charY[Row(present)];
  }

  platform::Log("Restoring past time");
  if (!LoadWorldStores()) {
    scr.screenAgenda = 0;
    platform::LogError("Restoring time: the snapshot of " + gam.gamTimeLog +
                       " could not be read; nothing changes");
    return false;
  }

  platform::Log("Reinserting star");
  if (!IsCharacter(gam.gamChar)) {
    platform::LogError("Restoring time: the snapshot's character " + std::to_string(gam.gamChar) +
                       " is no character; the present one keeps its own row");
    gam.gamChar = present;
    editor.editChar = present;
  }
  const int user = gam.gamChar;
  if (keepStar && IsCharacter(user)) {
    if (user != present) HandOverIdentity(user, present);
    CopyCharacter(kScratchRow, user, kAgendaRestoreTime);
    roster.charCostume[Row(user)] = roster.charCostume[Row(kScratchRow)];
    roster.charX[Row(user)] = roster.charX[Row(kScratchRow)];
    roster.charY[Row(user)] = roster.charY[Row(kScratchRow)];
    MirrorFeelings(user);
  }

  platform::Log("Saving restored state");
  scr.screenAgenda = 0;
  SaveRestoredWorld();
  return true;
}

const char* TimeMachineMessage(int agenda) {
  return agenda == kAgendaRecordTime ? "Saving time" : "Restoring time";
}

void SetUpTimeMachine() {
  SetUpMessageScreen(id::kTimeMachine, TimeScreen, TimeMachineMessage(scr.screenAgenda));
}

void TimeScreen() {
  if (scr.screen == id::kStartUp) return;  // the program is ending
  if (scr.screenPaused == 1) return;
  const int agenda = scr.screenAgenda;
  ResetText();
  ShowScreenMessage(TimeMachineMessage(agenda));
  ++scr.gotim;
  if (scr.gotim <= kLastTick) return;

  if (opt.optRestore == 1) {
    if (agenda == kAgendaRecordTime) {
      RecordTimeSnapshot();
    } else if (agenda == kAgendaRestoreTime) {
      RestoreTimeSnapshot();
    } else {
      platform::LogError("Time machine entered for " + std::to_string(agenda) +
                         ", neither to record nor to go back; nothing changes");
    }
  }
  RemoveMessageScreen();
  scr.screen = id::kGame;
  scr.screenAgenda = 0;
  LeaveScreen();
}
