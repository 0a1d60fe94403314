#include "base/Ref.h"

#include <atomic>
#include <vector>

namespace engine {
namespace {

std::atomic<int> liveCount{0};

// Never destroyed: singletons that die at exit may still hand objects over.
std::vector<Ref*>& releasePool() {
    static auto* pool = new std::vector<Ref*>;
    return *pool;
}

}  // namespace

Ref::Ref() {
    ++liveCount;
}

Ref::~Ref() {
    --liveCount;
}

void Ref::release() {
    if (--_references > 0) return;
    _life.reset();
    delete this;
}

void Ref::autorelease() {
    releasePool().push_back(this);
}

std::weak_ptr<void> Ref::lifeToken() {
    if (!_life) _life = std::make_shared<char>();
    return _life;
}

int Ref::liveObjects() {
    return liveCount;
}

void drainReleasePool() {
    // A destructor may hand over further objects.
    while (!releasePool().empty()) {
        for (Ref* object : std::exchange(releasePool(), {})) object->release();
    }
}

}  // namespace engine
