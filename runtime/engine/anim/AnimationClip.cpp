/*
 * Builds clips in code or from JSON and keeps their events in time order. Both ways of adding
 * events preserve that order, and ReadJson goes through set_events, so a file may list them in any
 * order. Sampling moves nothing: it stores the time and object for later reading.
 */
#include "runtime/engine/anim/AnimationClip.h"

#include "runtime/engine/core/GameObject.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop) {
    set_name(std::move(name));
    set_length(length);
    // Without looping the mode is Default, which isLooping() and the legacy player's Loops() treat
    // as not looping.
    wrapMode_ = loop ? WrapMode::Loop : WrapMode::Default;
}

void AnimationClip::set_events(std::vector<AnimationEvent> events) {
    events_ = std::move(events);
    // Stable, so events at the same time keep the order they were given in.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // Finds the place after events of equal time: adding 0.5 to 0.5, 0.5, 1.0 puts it third. The
    // search relies on the list being sorted already.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

void AnimationClip::SampleAnimation(GameObject* go, float time) {
    lastSampledTime_ = time;
    lastSampledObject_ = go;
}

GameObject* AnimationClip::lastSampledObject() const {
    return lastSampledObject_.get();
}

namespace {

// The fallback covers a missing key only; a key that is present with null or text throws.
float FiniteNumber(const nlohmann::json& json, const char* key, float fallback) {
    auto it = json.find(key);
    if (it == json.end()) {
        return fallback;
    }
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        throw std::runtime_error(std::string("\"") + key + "\" must be a finite number");
    }
    return it->get<float>();
}

} // namespace

// Fields are written as they are read and events last, so a throw over an event leaves the earlier
// fields changed and the old events in place.
void AnimationClip::ReadJson(const nlohmann::json& json, AnimationClip& clip) {
    if (!json.is_object()) {
        throw std::runtime_error("a clip must be a JSON object");
    }
    if (auto name = json.find("name"); name != json.end()) {
        if (!name->is_string()) {
            throw std::runtime_error("a clip's \"name\" must be a text");
        }
        clip.set_name(name->get<std::string>());
    }
    const float length = FiniteNumber(json, "length", 1.0f);
    // Checked here because set_length would quietly turn a negative length into 0.
    if (length < 0.0f) {
        throw std::runtime_error("clip \"" + clip.name() + "\" has a negative length");
    }
    clip.set_length(length);
    clip.set_frameRate(FiniteNumber(json, "frameRate", 60.0f));
    clip.set_wrapMode(json.value("loop", false) ? WrapMode::Loop : WrapMode::Default);
    clip.set_legacy(json.value("legacy", false));
    std::vector<AnimationEvent> events;
    if (auto list = json.find("events"); list != json.end()) {
        if (!list->is_array()) {
            throw std::runtime_error("clip \"" + clip.name() + "\": \"events\" must be a list");
        }
        for (const auto& e : *list) {
            if (!e.is_object() || !e.contains("function") || !e["function"].is_string()) {
                throw std::runtime_error("clip \"" + clip.name() +
                                         "\": every event needs a \"function\" name");
            }
            AnimationEvent event;
            event.functionName = e["function"].get<std::string>();
            // Takes precedence over "time" when both are given. The fraction becomes seconds at
            // once, 0.25 of a 2-second clip being 0.5, so changing the length later does not move
            // the event.
            if (e.contains("normalizedTime")) {
                event.time = FiniteNumber(e, "normalizedTime", 0.0f) * length;
            } else {
                event.time = FiniteNumber(e, "time", 0.0f);
            }
            event.stringParameter = e.value("string", std::string());
            event.floatParameter = FiniteNumber(e, "float", 0.0f);
            event.intParameter = e.value("int", 0);
            events.push_back(std::move(event));
        }
    }
    clip.set_events(std::move(events));
}

} // namespace engine
