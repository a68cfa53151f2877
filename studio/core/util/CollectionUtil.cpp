/*
 * Draws ids without repeats by shuffling one array in place: used ids gather at one end while the
 * range left to draw from shrinks by one per call, then the sweep turns round. A random source
 * handed in is kept as a raw pointer, so it must outlive the generator.
 */
#include "studio/core/util/CollectionUtil.h"

#include "runtime/engine/core/Engine.h"

#include <utility>

namespace studio {

base::Random& EngineRandom() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<base::Random>();
    }
    static base::Random fallback;
    return fallback;
}

NonRepeatRandom::NonRepeatRandom(int count, base::Random* random) : count_(count), random_(random) {
    if (count >= 1) {
        ids_.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            ids_[static_cast<std::size_t>(i)] = i;
        }
    }
    Reset();
}

// The ids keep their shuffled order and the full range reopens, so the first draw afterwards may
// repeat the last id.
void NonRepeatRandom::Reset() {
    firstIndex_ = 0;
    lastIndex_ = count_;
    backward_ = false;
}

int NonRepeatRandom::RandomId() {
    if (count_ < 1) {
        return -1;
    }
    if (count_ == 1) {
        return ids_[0];
    }
    base::Random& rnd = random_ ? *random_ : EngineRandom();
    const int p = rnd.Range(firstIndex_, lastIndex_);
    const int result = ids_[static_cast<std::size_t>(p)];
    if (!backward_) {
        --lastIndex_;
        // With count 3, the last forward draw takes slot 0, so the backward sweep starts at slot 1
        // and skips that id; it ends on slot 2, which the next forward sweep skips.
        if (lastIndex_ < 1) {
            backward_ = true;
            firstIndex_ = 1;
            lastIndex_ = count_;
        } else {
            std::swap(ids_[static_cast<std::size_t>(p)], ids_[static_cast<std::size_t>(lastIndex_)]);
        }
    } else {
        if (firstIndex_ < count_ - 1) {
            std::swap(ids_[static_cast<std::size_t>(p)], ids_[static_cast<std::size_t>(firstIndex_)]);
            ++firstIndex_;
        } else {
            backward_ = false;
            firstIndex_ = 0;
            lastIndex_ = count_ - 1;
        }
    }
    return result;
}

} // namespace studio
