// What follows the user's defeat: the reports (capture, the reporter, the district's fate) and,
// in story mode, the outcome (time lost, waking in the Bedroom, the Hospital or a cell).
#pragma once

// The scene end's judgement while go is -4: may turn go into -5 (captured), chooses the
// reporter, settles the district. Returns the reporter's roster row, 0 none.
int DefeatReports();
// The story-mode outcome of go -4 or -5, with the reporter DefeatReports chose.
void DefeatOutcome(int reporter);
