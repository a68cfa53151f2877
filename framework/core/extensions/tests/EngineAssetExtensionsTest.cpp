/*
 * Exercises three groups of extension helpers against live engine objects: event listeners added
 * to a trigger, text dumps and active pairs of an override controller, and solid fills of a
 * texture. Each fixture derives from EngineFixture, and the tests create their objects through the
 * engine's own Create and AddComponent calls. The override tests share a base controller with
 * three clips, an override controller built on it and one spare clip. Expected orders follow the
 * order in which entries were added or clips were listed, so reordering the set-up changes the
 * results.
 */
#include "framework/core/extensions/AnimatorOverrideControllerExtensions.h"
#include "framework/core/extensions/ColorUtils.h"
#include "framework/core/extensions/EventTriggerExtensions.h"
#include "runtime/engine/anim/AnimationClip.h"
#include "runtime/engine/anim/AnimatorController.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Texture2D.h"
#include "testing/engine/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace fw {
namespace {

using engine::EventTriggerType;

class EventTriggerExtensionsTest : public hftest::EngineFixture {};

// Two listeners for the same event type stay two entries instead of being merged into one.
// Registering click, down, click therefore gives three entries with one listener each, and a
// single click runs the first and third in the order they were added.
TEST_F(EventTriggerExtensionsTest, EveryCallAppendsItsOwnEntryAndPassesTheEventData) {
    auto* go = engine::GameObject::Create("Button");
    auto* trigger = go->AddComponent<engine::EventTrigger>();
    std::vector<std::string> calls;
    std::vector<engine::BaseEventData*> data;
    // The listeners capture the local vectors by reference, so the trigger must not fire after
    // this test body has returned. Only this first listener records the event data, which is why
    // one click leaves a single pointer in data although two listeners ran.
    EventTriggerExtensions::AddTriggertListener(trigger, EventTriggerType::PointerClick,
                                                [&](engine::BaseEventData* d) {
                                                    calls.push_back("click1");
                                                    data.push_back(d);
                                                });
    EventTriggerExtensions::AddTriggertListener(trigger, EventTriggerType::PointerDown,
                                                [&](engine::BaseEventData*) { calls.push_back("down"); });
    EventTriggerExtensions::AddTriggertListener(trigger, EventTriggerType::PointerClick,
                                                [&](engine::BaseEventData*) { calls.push_back("click2"); });
    ASSERT_EQ(trigger->triggers().size(), 3u);
    EXPECT_EQ(trigger->triggers()[0].eventID, EventTriggerType::PointerClick);
    EXPECT_EQ(trigger->triggers()[1].eventID, EventTriggerType::PointerDown);
    EXPECT_EQ(trigger->triggers()[2].eventID, EventTriggerType::PointerClick);
    for (const auto& entry : trigger->triggers()) {
        EXPECT_EQ(entry.callback.listenerCount(), 1u);
    }

    engine::PointerEventData click;
    trigger->OnPointerClick(click);
    EXPECT_EQ(calls, (std::vector<std::string>{"click1", "click2"}));
    ASSERT_EQ(data.size(), 1u);
    // Compares addresses: the listener must receive the very object handed to OnPointerClick, not
    // a copy of it.
    EXPECT_EQ(data[0], &click);
    trigger->OnPointerDown(click);
    EXPECT_EQ(calls.back(), "down");
}

class OverrideControllerTest : public hftest::EngineFixture {
protected:
    // The base controller is filled from JSON before the override controller is built on it. The
    // clip order idle, run, jump fixes the order of pairs that the tests below expect.
    void SetUp() override {
        EngineFixture::SetUp();
        base = engine().registry().Create<engine::AnimatorController>();
        engine::AnimatorController::ReadJson(nlohmann::json::parse(R"({
            "clips": [{"name": "idle", "length": 1}, {"name": "run", "length": 0.5},
                      {"name": "jump", "length": 0.8}],
            "layers": [{"name": "Base Layer", "defaultState": "idle",
                        "states": [{"name": "idle"}, {"name": "run"}, {"name": "jump"}]}]})"),
                                             *base);
        overrides = engine().registry().Create<engine::AnimatorOverrideController>(base);
        gallop = engine().registry().Create<engine::AnimationClip>("gallop", 0.4f);
    }
    // Finds a clip of the base controller by name and gives null when no clip has it. Tests need
    // the controller's own pointer here, because a new clip with the same name would be a
    // different object.
    engine::AnimationClip* BaseClip(const std::string& name) {
        for (engine::AnimationClip* clip : base->animationClips()) {
            if (clip->name() == name) {
                return clip;
            }
        }
        return nullptr;
    }
    engine::AnimatorController* base = nullptr;
    engine::AnimatorOverrideController* overrides = nullptr;
    engine::AnimationClip* gallop = nullptr;
};

// A clip without an override still gets a line, so the dump has one line per base clip. A
// controller created without a base has no clips and dumps to an empty string.
TEST_F(OverrideControllerTest, DumpNamesEveryPairInOrderWithNullForAbsentClips) {
    overrides->Set("run", gallop);
    EXPECT_EQ(AnimatorOverrideControllerExtensions::GetDump(overrides),
              "idle => null\nrun => gallop\njump => null\n");
    auto* empty = engine().registry().Create<engine::AnimatorOverrideController>();
    EXPECT_EQ(AnimatorOverrideControllerExtensions::GetDump(empty), "");
}

TEST_F(OverrideControllerTest, ActivePairsSkipAbsentAndSelfOverridesAndSeeLaterChanges) {
    overrides->Set("idle", BaseClip("idle")); // overriding a clip with itself replaces nothing
    overrides->Set("jump", gallop);
    std::vector<std::string> seen;
    // Of the three clips, idle maps to itself and run has no override, so jump is the only pair
    // left.
    for (const auto& [from, to] : AnimatorOverrideControllerExtensions::GetActivePairs(overrides)) {
        seen.push_back(from->name() + ">" + to->name());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"jump>gallop"}));

    // Lazy: nothing is read before iterating, and a change between two steps is seen.
    auto pairs = AnimatorOverrideControllerExtensions::GetActivePairs(overrides);
    overrides->Set("run", gallop);
    seen.clear();
    for (const auto& [from, to] : pairs) {
        seen.push_back(from->name());
        if (from->name() == "run") {
            // Jump comes after run in clip order, so clearing it during the run step removes it
            // before the walk gets there. A list collected up front would have given run and jump.
            overrides->Set("jump", nullptr);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"run"}));
}

class TextureColorTest : public hftest::EngineFixture {};

TEST_F(TextureColorTest, FillsEveryPixelWithoutUploading) {
    // A float format keeps 0.25 exactly. With eight bits per channel it would be stored as 64/255,
    // about 0.251, and the comparisons below would fail.
    auto* texture = engine::Texture2D::Create(3, 2, engine::TextureFormat::RGBAFloat, false);
    const engine::Color color(0.25f, 0.5f, 0.75f, 1.0f);
    // Taken before the fill, so the last check shows that SetTextureColor applied nothing itself.
    // A caller who wants the pixels uploaded has to apply the texture separately.
    const int applied = texture->applyCount();
    ColorUtils::SetTextureColor(texture, color);
    const auto pixels = texture->GetPixels();
    ASSERT_EQ(pixels.size(), 6u);
    for (const auto& p : pixels) {
        EXPECT_FLOAT_EQ(p.r, color.r);
        EXPECT_FLOAT_EQ(p.g, color.g);
        EXPECT_FLOAT_EQ(p.b, color.b);
        EXPECT_FLOAT_EQ(p.a, color.a);
    }
    EXPECT_EQ(texture->applyCount(), applied);
}

} // namespace
} // namespace fw
