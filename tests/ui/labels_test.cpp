// The label tables: sized for every code they name, with their entries where the codes expect.
#include "ui/labels.h"

#include <gtest/gtest.h>

namespace {

// Pins single indexes to their labels, so an entry added or dropped before one of them shifts it
// and fails here. Months count from 1, which leaves index 0 empty.
TEST(LabelsTest, EntriesSitAtTheCodesTheyName) {
  struct Case {
    // string_view makes EXPECT_EQ compare the characters, not the addresses of the literals.
    std::string_view got, want;
  };
  const Case cases[] = {
      {textMonth[0], ""},
      {textMonth[1], "January"},
      {textMonth[12], "December"},
      {textStat[1], "Reputation"},
      {textStat[5], "Reputation"},
      {textStat[8], "Speed"},
      {textTeam[3], "Law"},
      {textDemeanour[3], "Docile"},
      {He[1], "She"},
      {Him[1], "Her"},
      {textBoyfriend[1], "Girlfriend"},
      {textTransformation[5], "Uncontrollable"},
      {textTrigger[12], "Imitate Appearance"},
      {textTrigger[26], "Mouth Flame"},
      {textFlight[4], "Wings"},
      {textOnOff[2], "On"},
      {textMultiplayer[2], "Co-op"},
      {textResolution[3], "Contained"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
