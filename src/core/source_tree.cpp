/*
 * Exposes the build's HALLOWMERE_SOURCE_DIR macro as a linkable function.
 */
#include "core/source_tree.h"

const char* SourceTreeDir() { return HALLOWMERE_SOURCE_DIR; }
