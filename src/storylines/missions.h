// The user's one running mission: handing it out, the per-person success tests, who must stay
// put for it, its end with the banner and the client's follow-up, and the client's reward.
#pragma once

// MissionType: what the running mission asks (gam.gamMission).
enum MissionKind : int {
  kNoMission = 0,
  kMissionDefeat = 6,
  kMissionFind = 7,
  kMissionGiveProp = 8,
  kMissionBringType = 9,
  kMissionTakeProp = 10,
  kMissionMoveItem = 11,
  kMissionBringClient = 12,
  kMissionUnmask = 13,
  kMissionTunnel = 14,
  kMissionTakeDistrict = 15,
  kMissionDefend = 16,
  kMissionMeet = 17,
  kMissionRescue = 18,
};

// The whole time a mission gives, in ticks of the running game scene (five minutes shown).
inline constexpr int kMissionTicks = 15 * 60 * 5;

// Chooses the client (the speaker's character; with cyc 0, a phone call, one drawn), the type,
// target, prop and place, and starts the countdown.
void AssignMission(int cyc);
// The success tests that concern scene person cyc this tick.
void CheckMission(int cyc);
// 1 when character char_ must stay where it is for the running mission.
int StayForMission(int char_);
// Ends the running mission: above 0 a success, below 0 a failure; nothing when none runs.
void EndMission(int success);
// The RewardCode of the client's thanks; cyc is the client's person, 0 on the phone.
int GetReward(int cyc);
// Hooks some object uses call; no mission reads them.
void AccomplishTask(int cyc, int task);
void FailTask(int cyc, int task);

// Conversation 518 sets up the rescue: client the speaker's character, target drawn (never the
// user's own character, nor anyone in the scene when another qualifies).
void AssignRescue(int clientChar);
