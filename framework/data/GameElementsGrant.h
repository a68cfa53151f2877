#pragma once
// One all-or-nothing grant of game elements (a reward claim, a mystery box prize). The records the
// grant changes take part in it: each is copied when the grant first takes it in and its saves are
// held, so every element is applied in memory first. Finish then writes each record once; when an
// element could not be granted, a write failed or the grant was abandoned, every record is put back
// as it was instead (and written back where it had been written already). Main thread only; a grant
// lives for one dispatch of CollectGameElementsSignal.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fw {

class GameElementsGrant {
public:
    enum class Outcome {
        Granted,        // every element was added and every record written
        NothingGranted, // nothing of it is left, in memory or stored
        PartlyStored,   // a record written before the failure could not be written back
    };

    GameElementsGrant() = default;
    GameElementsGrant(const GameElementsGrant&) = delete;
    GameElementsGrant& operator=(const GameElementsGrant&) = delete;
    // An unfinished grant is undone.
    ~GameElementsGrant();

    // Takes the model's record into the grant (once per model): copies it and holds its saves.
    template <class Model> void TakePart(const std::shared_ptr<Model>& model) {
        if (!model || finished_ || Has(model.get())) {
            return;
        }
        auto before = model->SnapshotRecord();
        model->HoldSaves();
        Part part;
        part.model = model.get();
        part.release = [model](bool drop) { return model->ReleaseSaves(drop); };
        part.pending = [model] { return model->SaveHeld(); };
        part.restore = [model, before = std::move(before)] { model->RestoreRecord(before); };
        part.save = [model] { return model->Save(); };
        part.keepCurrent = [model] {
            return std::function<void()>([model, now = model->SnapshotRecord()] { model->RestoreRecord(now); });
        };
        parts_.push_back(std::move(part));
    }

    // Marks the grant failed (the first reason is kept); Finish then undoes it.
    void Fail(const std::string& reason);
    bool Failed() const { return failed_; }
    const std::string& FailureReason() const { return reason_; }

    // Writes every record once, or undoes the grant when it failed or a write fails. Once only;
    // later calls answer the first outcome.
    Outcome Finish();

private:
    struct Part {
        const void* model = nullptr;
        std::function<bool(bool drop)> release;
        std::function<bool()> pending;
        std::function<void()> restore;
        std::function<bool()> save;
        std::function<std::function<void()>()> keepCurrent;
        bool written = false;
    };

    bool Has(const void* model) const;
    Outcome Undo();

    std::vector<Part> parts_;
    bool failed_ = false;
    bool finished_ = false;
    Outcome outcome_ = Outcome::NothingGranted;
    std::string reason_;
};

} // namespace fw
