#include "bruvio72/module.h"

namespace bruvio72 {

Module72 M;

}  // namespace bruvio72
