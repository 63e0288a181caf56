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
//   touch begin|move|end ID X Y: finger ID (1 and up) in design units, for more than one touch
//   focus lost|gained; tilt X Y Z; text SOMETEXT (the rest of the line); quit
// Lines starting with '#' and blank lines are ignored. Lines of one tick keep their file order.
#pragma once

#include <string>

namespace platform {

// Replaces any loaded script. Every malformed line is logged as FILE:LINE and skipped, and the
// rest plays. False (logged) only when the file cannot be read.
bool LoadInputScript(const std::string& path);
void ClearInputScript();

}  // namespace platform

namespace platform::input {

// Queues every scripted event due by this tick (1 = the run's first tick) not queued yet.
void QueueScriptedEvents(long long tick);

}  // namespace platform::input
