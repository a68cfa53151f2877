#include "framework/data/GameElementsGrant.h"

#include "runtime/engine/core/Debug.h"

#include <algorithm>
#include <exception>

namespace fw {

GameElementsGrant::~GameElementsGrant() {
    if (finished_) {
        return;
    }
    try {
        Fail("the grant was not finished");
        Finish();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("GameElementsGrant: undoing an unfinished grant failed: ") + e.what());
    } catch (...) {
        engine::Debug::LogError("GameElementsGrant: undoing an unfinished grant failed");
    }
}

bool GameElementsGrant::Has(const void* model) const {
    return std::any_of(parts_.begin(), parts_.end(), [model](const Part& p) { return p.model == model; });
}

void GameElementsGrant::Fail(const std::string& reason) {
    if (!failed_) {
        reason_ = reason;
    }
    failed_ = true;
}

GameElementsGrant::Outcome GameElementsGrant::Finish() {
    if (finished_) {
        return outcome_;
    }
    finished_ = true;
    if (failed_) {
        return outcome_ = Undo();
    }
    for (auto& part : parts_) {
        const bool pending = part.pending();
        if (!part.release(false)) {
            Fail("a record of the grant could not be written");
            return outcome_ = Undo();
        }
        part.written = pending;
    }
    return outcome_ = Outcome::Granted;
}

GameElementsGrant::Outcome GameElementsGrant::Undo() {
    Outcome outcome = Outcome::NothingGranted;
    for (auto& part : parts_) {
        if (!part.written) {
            part.restore();
            part.release(true);
            continue;
        }
        const std::function<void()> keepGranted = part.keepCurrent();
        part.restore();
        if (!part.save()) {
            // The row keeps the grant; so does the record in memory, so that the two agree.
            keepGranted();
            outcome = Outcome::PartlyStored;
            engine::Debug::LogError("GameElementsGrant: a record written by the failed grant could not be "
                                    "written back; it keeps the grant");
        }
    }
    return outcome;
}

} // namespace fw
