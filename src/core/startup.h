// The start-up sequence: every field its start value, every table filled, the stores read, the
// roster file's read started, and the loader shown.
#pragma once

void StartUp();
