// Reading Frames.txt after the roster and the stores; the loader waits for it.
#pragma once

void LoadFrames();
