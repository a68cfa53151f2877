#pragma once
// Plain values the animator hands out about what it plays: the state of a layer
// (AnimatorStateInfo), a clip playing in it with its weight (AnimatorClipInfo), a transition
// (AnimatorTransitionInfo) and a parameter's description (AnimatorControllerParameter).

#include <string>
#include <string_view>

namespace engine {

class AnimationClip;

class AnimatorStateInfo {
public:
    AnimatorStateInfo() = default;

    int shortNameHash() const { return shortNameHash_; }
    // Hash of "<layer name>.<state name>".
    int fullPathHash() const { return fullPathHash_; }
    int nameHash() const { return fullPathHash_; }
    int tagHash() const { return tagHash_; }
    // Time in the state in loops of its clip: 0.5 halfway through the first loop, 2.25 a quarter
    // into the third. It keeps growing past 1 for clips that do not loop.
    float normalizedTime() const { return normalizedTime_; }
    // Seconds one loop takes at the state's speed.
    float length() const { return length_; }
    float speed() const { return speed_; }
    float speedMultiplier() const { return speedMultiplier_; }
    bool loop() const { return loop_; }
    // Matches the state's name or its "<layer>.<state>" path.
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;

private:
    friend class Animator;
    int shortNameHash_ = 0;
    int fullPathHash_ = 0;
    int tagHash_ = 0;
    float normalizedTime_ = 0.0f;
    float length_ = 0.0f;
    float speed_ = 1.0f;
    float speedMultiplier_ = 1.0f;
    bool loop_ = false;
};

struct AnimatorClipInfo {
    const AnimationClip* clip = nullptr;
    float weight = 0.0f;
};

struct AnimatorTransitionInfo {
    int fullPathHash = 0;
    int nameHash = 0;
    float normalizedTime = 0.0f;
    float duration = 0.0f;
    bool anyState = false;
    bool IsName(std::string_view sourceState, std::string_view destinationState) const;

private:
    friend class Animator;
    std::string source;
    std::string destination;
};

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
    int nameHash() const;
};

} // namespace engine
