// Writing the whole roster back into Characters.txt, in the form the start-up reads, for a build
// that keeps no stores.
#pragma once

// Logs "Saving default characters" and, unless the roster comes from the web (optLoad 1),
// replaces Characters.txt of the application folder as a whole. A failed write is logged and
// leaves the old file as it was.
void SaveDefaultChars();
