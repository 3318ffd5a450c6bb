// One-way and no-entry streets.
#include "bruvio72/gioco.h"
#include "bruvio72/later_steps.h"
#include "bruvio72/procedures.h"

namespace bruvio72 {

// Streets are not checked yet: every key passes.
void step_one_way(Gioco&) {}

// Not shown yet: the rule is never lifted while streets are not checked.
void SENSIABILI(const std::string&) {}

}  // namespace bruvio72
