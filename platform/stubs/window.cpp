// Stand-in for the window until it lands: shows nothing.
#include "platform/backend.h"

namespace vpc {

std::unique_ptr<Backend> make_window_backend(const Settings&) { return make_headless_backend(); }

}  // namespace vpc
