#pragma once

// A developer switch for trying the region selector before the capture controller exists:
// with SKARBO_DEBUG_SELECTOR set to a delay in milliseconds, a screenshot selector opens that
// long after start-up; its outcome is only logged. Does nothing when the variable is unset.
void scheduleDebugSelectorFromEnvironment();
