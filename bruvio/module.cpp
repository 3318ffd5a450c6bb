/*
 * Keeps the shared variables, and the build choice outside M's per-game clearing.
 */
#include "bruvio/module.h"

namespace bruvio {

Module1 M;

namespace {
Build g_build = Build::Later;
}

void set_build(Build build) { g_build = build; }
bool earlier_build() { return g_build == Build::Earlier; }

}  // namespace bruvio
