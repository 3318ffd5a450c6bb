#include "bruvio35/module.h"

namespace bruvio35 {

Module35 M;

}  // namespace bruvio35
