// The backend of a run without a window: no events, no presenting, never sleeping.
#include "platform/machine/backend.h"

namespace vpc {
namespace {

class HeadlessBackend : public Backend {
 public:
  bool sync(int64_t, uint64_t, const std::function<const Frame&()>&, KeyReceiver&) override { return true; }
  void suspend() override {}
  void resume() override {}
};

}  // namespace

std::unique_ptr<Backend> make_headless_backend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace vpc
