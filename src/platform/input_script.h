// Scripted input (`--input FILE`): lines of timed events replayed through the same queue as real
// input, so a scripted run sees exactly what a person's input would give it.
//
// One event a line, "TICK WHAT ...", TICK counting from 1 for the run's first tick:
//   press X Y, move X Y, release X Y: the mouse (pointer and touch 0), in design units
//   key NAME down|up: NAME as the platform names keys ("Escape", "AC Back", "Left Shift")
//   pad add ID NAME (NAME is the rest of the line), pad remove ID: a virtual controller
//   pad ID CONTROL VALUE: axes leftx lefty rightx righty lefttrigger righttrigger take -1..1;
//     buttons a b x y back guide start leftstick rightstick leftshoulder rightshoulder dpup
//     dpdown dpleft dpright take 0 or 1
//   touch begin|move|end ID X Y: finger ID (1 to 64) in design units, for more than one touch
//   focus lost|gained; tilt X Y Z; text SOMETEXT (the rest of the line); quit
// Controller ids run from 0 to 9999, coordinates within 10000 of 0, tilt values within 100.
// "#" where a word may begin starts a comment; blank lines are ignored. Lines of one tick keep
// their file order.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Replaces any loaded script. Every malformed line is logged as FILE:LINE and skipped, and the
// rest plays. False (logged) only when the file cannot be read.
bool LoadInputScript(const std::string& path);
// The same from the script's text; `name` stands for the file in the log. Returns the number of
// events kept.
int ParseInputScript(std::string_view text, const std::string& name);
void ClearInputScript();

}  // namespace platform

namespace platform::input {

// Queues every scripted event due by this tick (1 = the run's first tick) not queued yet.
void QueueScriptedEvents(long long tick);

}  // namespace platform::input
