// The roster in the "Characters" store (and its time-machine copy).
#pragma once

void LoadDeviceChars();
// Writes one character (char_ above 0) or all of them, then flushes; false when the flush failed.
bool SaveDeviceChars(int char_);
