// The custom controller layout (layout 0): kept in the store "Calibration" for one device name,
// and captured control by control while the calibration screen runs.
#pragma once

#include <string>

// Applies a saved custom layout to port 1 (and to ports 2..4 on port 1's layout) when the store
// holds one for port 1's device name. Nothing is written back.
void LoadCalibration();
// Writes the custom layout and the device it belongs to into the store, and flushes it.
void SaveCalibration();
// The last step of every control change: on the calibration screen, a strong input (0.9 or
// more either way) from port 1 with the lock-out run down stores `id` in the slot being captured
// (the screen's focus) and moves to the next; on the closing page it ends the calibration.
void CalibrationCapture(int port, const std::string& id, double value);
