// Where the source tree was at build time: the default data folder of a developer's build, and
// where tools and tests find data/ and their fixtures. Kept out of every other file's flags so
// that a build in another checkout of the tree compiles the same objects.
#pragma once

const char* SourceTreeDir();
