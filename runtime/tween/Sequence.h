#pragma once
// Sequence: a tween made of other tweens and callbacks placed on a timeline. Children are added
// while the sequence is being built (before it starts and before it is nested in another one);
// from then on the sequence drives them: they leave the manager, their delays become offsets on the
// timeline, and they can only be controlled through the sequence. The sequence owns its children.
//
// On each step the children are brought to the sequence's time in timeline order (callbacks fire
// when the time passes them), so a child that starts where another ends reads the other's end
// value as its start. Going back (yoyo loops, rewinds) puts values back without callbacks.

#include "runtime/tween/TweenBase.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tween {

class Sequence : public TweenBase {
public:
    Sequence();

    bool IsSequence() const override { return true; }

    // Each returns false (with a warning) when the sequence cannot take the item: it has started,
    // is nested, or the tween is killed, started, already nested, or this sequence itself.
    bool Append(const std::shared_ptr<TweenBase>& tween);
    // At the same time as the last item added (tween, interval or callback).
    bool Join(const std::shared_ptr<TweenBase>& tween);
    bool Insert(float atPosition, const std::shared_ptr<TweenBase>& tween);
    // Shifts everything by the tween's length and puts it first.
    bool Prepend(const std::shared_ptr<TweenBase>& tween);
    bool AppendInterval(float interval);
    bool PrependInterval(float interval);
    bool AppendCallback(TweenCallback callback);
    bool InsertCallback(float atPosition, TweenCallback callback);
    bool PrependCallback(TweenCallback callback);

    int ChildCount() const;
    void ReleaseResources() override;

protected:
    bool Startup() override { return true; }
    void ApplyAt(float position, int loopIndex, bool fireCallbacks) override;
    void OnKilled() override;
    void OnRewound() override { previous_ = -1.0f; }

private:
    struct Item {
        float start = 0.0f;
        float length = 0.0f; // 0 for callbacks
        std::shared_ptr<TweenBase> tween;
        TweenCallback callback;
    };

    bool CanBuild(const char* operation) const;
    bool Adopt(const std::shared_ptr<TweenBase>& tween, const char* operation, float& length);
    void Place(Item item, bool first);
    void Shift(float by);
    void Forward(float from, float to, bool fireCallbacks);
    // Brings the first `count` items' tweens to timeline time `to`; false when a callback killed
    // or moved the sequence.
    bool AdvanceTweens(std::size_t count, float to, bool fireCallbacks, std::uint32_t version0);
    void Backward(float to);

    std::vector<Item> items_; // by start time; equal starts keep the order they were added in
    float lastStart_ = 0.0f;  // where the last added item went (for Join)
    float previous_ = -1.0f;  // timeline position after the last step; -1 before the first
    int lastLoop_ = 0;
};

} // namespace tween
