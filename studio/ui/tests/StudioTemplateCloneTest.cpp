// Components of the studio, framework, online, platform and debug layers cloned from a template:
// the clone has every setting the template was given and none of what the template gathered while
// it ran (its injected signals, listeners, pools, queues and state).
#include "debug/panel/DebugPanel.h"
#include "debug/tools/DebugLoadingView.h"
#include "debug/tools/MiniGameCareEditors.h"
#include "framework/core/logging/ServerLoggerProvider.h"
#include "framework/kernel/scenes/SceneManager.h"
#include "framework/services/modality/AppModalView.h"
#include "framework/services/platform/LpxSignals.h"
#include "framework/services/sound/SoundManagerPlayer.h"
#include "online/contest/module/BaaSMPManager.h"
#include "online/liveops/AttManager.h"
#include "online/save/module/BaaSSaveManager.h"
#include "platform/native/MirraPluginManager.h"
#include "runtime/engine/core/Component.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/InputField.h"
#include "studio/core/scenes/MirraGenericSceneBase.h"
#include "studio/core/scenes/MirraSceneModuleBase.h"
#include "studio/ui/MirraGenericPopupBase.h"
#include "studio/ui/MirraUIAnchor.h"
#include "studio/ui/MirraUINormalButton.h"
#include "studio/ui/Mirror.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Checks, for one component type after another, what a clone takes over from its template and what
// it starts without. Cases() holds a table in which each entry names a type, changes an original
// and states what the clone must then show. The test registers a template with one child object
// per entry, loads it, and for each entry finds the component by its type name, applies the
// changes, clones it and runs the expectations. The changes are made after loading and before
// cloning, so a difference between original and clone comes from CloneComponent.
constexpr const char* kClonePath = "Tests/StudioTemplateClone";

// One component type: what its template is given (settings and state) and what its clone must show.
struct CloneCase {
    // The name the component is registered under, which need not match its C++ namespace:
    // online::AttManager is listed as platform::AttManager and debugtools::DebugPanel as
    // fw::DebugPanel. The same string names the child object, creates the component and finds it
    // again.
    std::string type;
    std::function<void(engine::Component&)> give;
    // Receives the original as well, so an entry can first confirm that the template really holds
    // the state the clone must lack, or compare addresses between the two.
    std::function<void(const engine::Component& original, engine::Component& clone)> expect;
};

// Wraps callbacks written for a concrete type into the untyped ones the table stores. The casts
// are to references, so a name registered for a different class throws std::bad_cast instead of
// passing a null pointer on.
template <class T>
CloneCase Case(std::string type, std::function<void(T&)> give, std::function<void(const T&, T&)> expect) {
    // The callbacks are captured by value because the returned entry outlives this call.
    return CloneCase{std::move(type), [give](engine::Component& c) { give(dynamic_cast<T&>(c)); },
                     [expect](const engine::Component& original, engine::Component& clone) {
                         expect(dynamic_cast<const T&>(original), dynamic_cast<T&>(clone));
                     }};
}

std::vector<CloneCase> Cases() {
    using studio::MirraUIAnchor;
    return {
        Case<MirraUIAnchor>(
            "studio::MirraUIAnchor",
            [](MirraUIAnchor& a) {
                // The setting and the tracked value are given different positions on purpose. A
                // clone that took over the tracked value would report TopLeft instead of
                // BottomRight.
                a.anchorPos = MirraUIAnchor::AnchorPos::BottomRight;
                *a.m_DetectableAnchorPos = std::make_unique<studio::MirraDetectableValue<MirraUIAnchor::AnchorPos>>(
                    MirraUIAnchor::AnchorPos::TopLeft);
            },
            [](const MirraUIAnchor&, MirraUIAnchor& a) {
                EXPECT_EQ(a.anchorPos, MirraUIAnchor::AnchorPos::BottomRight);
                EXPECT_EQ(*a.m_DetectableAnchorPos, nullptr) << "a clone makes its own on its first frame";
                // Asked before the clone has had a frame, so the answer has to come from the
                // setting while the tracked value is still null.
                EXPECT_EQ(a.UIAnchorPos(), MirraUIAnchor::AnchorPos::BottomRight);
            }),
        Case<studio::MirraUINormalButton>(
            "studio::MirraUINormalButton",
            [](studio::MirraUINormalButton& b) {
                b.set_ButtonKey("a template's key");
                b.handleClick = false;
                b.audioPlayType = studio::MirraUINormalButton::AudioPlayType::Click;
                // Stands in for a press tween in progress; the clone must show kNoTween instead of
                // this id.
                b.m_UniqueId = 7;
                b.uiButtonClickSignal = std::make_shared<studio::MirraUIButtonClickSignal>();
                // The listener does nothing, since only the number of listeners on the clone is
                // checked.
                b.OnClickEvent.Subscribe([](studio::MirraUINormalButton*) {});
            },
            [](const studio::MirraUINormalButton&, studio::MirraUINormalButton& b) {
                EXPECT_EQ(b.ButtonKey(), "a template's key");
                EXPECT_FALSE(b.handleClick);
                EXPECT_EQ(b.audioPlayType, studio::MirraUINormalButton::AudioPlayType::Click);
                EXPECT_EQ(b.m_UniqueId, studio::MirraUINormalButton::kNoTween) << "no press tween of its own";
                EXPECT_EQ(b.uiButtonClickSignal, nullptr);
                EXPECT_EQ(b.OnClickEvent.ListenerCount(), 0u) << "the template's listeners hear the template";
            }),
        Case<studio::MirraGenericPopupBase>(
            "studio::MirraGenericPopupBase",
            [](studio::MirraGenericPopupBase& p) {
                p.m_PopupKey = "a template's popup";
                // One eighth is exact in binary floating point, so the clone can be compared with
                // EXPECT_EQ and needs no tolerance.
                p.mNormalAniTime = 0.125f;
                p.m_NeedAudio = false;
                p.set_IgnoreTimeScale(false);
                // Any callable will do here; the clone's onClose is tested for being empty, not
                // called.
                p.onClose = [] {};
                p.popupShowSignal = std::make_shared<studio::MirraPopupShowSignal>();
                p.uiButtonClickSignal = std::make_shared<studio::MirraUIButtonClickSignal>();
            },
            [](const studio::MirraGenericPopupBase&, studio::MirraGenericPopupBase& p) {
                EXPECT_EQ(p.m_PopupKey, "a template's popup");
                EXPECT_EQ(p.mNormalAniTime, 0.125f);
                EXPECT_FALSE(p.m_NeedAudio);
                EXPECT_FALSE(p.IgnoreTimeScale());
                EXPECT_FALSE(p.onClose) << "whoever opened the template listens to it";
                EXPECT_EQ(p.popupShowSignal, nullptr) << "a clone is given its own when it registers";
                EXPECT_EQ(p.uiButtonClickSignal, nullptr);
                EXPECT_FALSE(p.isClosing());
            }),
        Case<studio::Mirror>(
            "studio::Mirror",
            [](studio::Mirror& m) {
                m.m_TextureSize = 512;
                m.m_ReflectLayers = 3;
                // Pauses the template through the application callback, which makes the pause
                // runtime state next to the two settings above.
                m.OnApplicationPause(true);
            },
            [](const studio::Mirror& original, studio::Mirror& m) {
                // Without this guard the clone's check would prove nothing if the template had not
                // been paused.
                ASSERT_TRUE(original.IsRenderPaused());
                EXPECT_EQ(m.m_TextureSize, 512);
                EXPECT_EQ(m.m_ReflectLayers, 3);
                EXPECT_FALSE(m.IsRenderPaused()) << "the pause was the template's";
                EXPECT_EQ(m.ReflectionTexture(), nullptr);
            }),
        Case<studio::MirraSceneModuleBase>(
            "studio::MirraSceneModuleBase",
            [](studio::MirraSceneModuleBase& s) {
                s.set_Data(studio::MirraSceneModuleData(studio::MirraSceneID::Training, "a template's scene"));
                // The manager is a real component on the template's own object, so the template
                // holds a valid reference that a plain copy would carry over.
                auto* manager = s.gameObject()->AddComponent<studio::MirraGenericSceneBase>();
                s.set_SceneManager(manager);
            },
            [](const studio::MirraSceneModuleBase& original, studio::MirraSceneModuleBase& s) {
                // Confirms that there was a manager to leave behind; the scene data, by contrast,
                // must arrive in the clone unchanged.
                ASSERT_NE(original.SceneManager(), nullptr);
                EXPECT_EQ(s.Data().sceneId, studio::MirraSceneID::Training);
                EXPECT_EQ(s.Data().sceneName, "a template's scene");
                EXPECT_EQ(s.SceneManager(), nullptr) << "the scene's manager registers in the live module";
            }),
        Case<fw::SoundManagerPlayer>(
            "fw::SoundManagerPlayer",
            [](fw::SoundManagerPlayer& p) {
                // One record in one layer is enough to make the template's pool differ from a
                // fresh one.
                p.Records(fw::SoundLayer::Main).push_back(std::make_unique<fw::SoundManagerClip>());
            },
            [](const fw::SoundManagerPlayer&, fw::SoundManagerPlayer& p) {
                // The const reference makes the checks below use read access, unlike the push into
                // Records above.
                const fw::SoundManagerPlayer& clone = p;
                // Goes through every layer in kSoundLayers, not just Main, which was filled.
                for (fw::SoundLayer layer : fw::kSoundLayers) {
                    EXPECT_TRUE(clone.Records(layer).empty()) << "a clone's pool is its own, and empty";
                }
                EXPECT_EQ(clone.TimedClipCount(), 0u);
            }),
        Case<fw::ServerLoggerProvider>(
            "fw::ServerLoggerProvider",
            [](fw::ServerLoggerProvider& p) {
                p.defaultServer = fw::ServerAddress{"10.0.0.9", 4242};
                p.passthrough = false;
                p.sendTimeout = 25;
            },
            [](const fw::ServerLoggerProvider&, fw::ServerLoggerProvider& p) {
                // Compares the formatted host and port in one string, so a loss of either part
                // shows up.
                EXPECT_EQ(p.defaultServer.ToString(), "10.0.0.9:4242");
                EXPECT_FALSE(p.passthrough);
                EXPECT_EQ(p.sendTimeout, 25);
                EXPECT_FALSE(p.IsConnected());
            }),
        Case<fw::SceneManager>(
            "fw::SceneManager",
            [](fw::SceneManager& m) {
                m.sceneMapping.push_back(fw::StringPair("Requested", "Mapped"));
                m.sceneUnloadTimeout = 2.5f;
                m.asyncLoading = true;
                // Has to follow the push, because the lookup is built from sceneMapping and would
                // otherwise lack the new pair.
                m.BuildSceneMapping();
                m.QueueLoadAction(nullptr);
            },
            [](const fw::SceneManager& original, fw::SceneManager& m) {
                // Shows that the template's lookup works, so the different answer from the clone
                // below means something.
                ASSERT_EQ(original.MapScene("Requested"), "Mapped");
                // An ASSERT, so the checks on the clone go no further if the list itself was not
                // copied.
                ASSERT_EQ(m.sceneMapping.size(), 1u);
                EXPECT_EQ(m.sceneUnloadTimeout, 2.5f);
                EXPECT_TRUE(m.asyncLoading);
                EXPECT_TRUE(m.LoadActions().empty()) << "the template's queued loads are not the clone's";
                // The list was copied but the lookup derived from it was not, and a name without a
                // mapping comes back as it went in. Code that uses a clone before it wakes
                // therefore gets unmapped names.
                EXPECT_EQ(m.MapScene("Requested"), "Requested") << "a clone builds its lookup when it wakes";
            }),
        Case<fw::AppModalView>(
            "fw::AppModalView",
            [](fw::AppModalView& v) {
                // Puts the modal in a state other than the Closed one that the clone is expected
                // to report.
                v.set_State(fw::AppModalView::States::Open);
                v.OpenEvent().Subscribe([] {});
            },
            [](const fw::AppModalView&, fw::AppModalView& v) {
                EXPECT_EQ(v.State(), fw::AppModalView::States::Closed);
                EXPECT_EQ(v.OpenEvent().ListenerCount(), 0u);
                EXPECT_FALSE(v.IsInBackground());
            }),
        Case<online::BaaSMPManager>(
            "online::BaaSMPManager",
            [](online::BaaSMPManager&) {},
            [](const online::BaaSMPManager& original, online::BaaSMPManager& m) {
                // Nothing has to be given to this template: it already has its units, and the
                // check compares their addresses. Equal addresses would mean that clone and
                // template work on the same unit.
                EXPECT_NE(&m.VotingUnit(), &original.VotingUnit()) << "a clone has units of its own";
                EXPECT_NE(&m.ProfileUnit(), &original.ProfileUnit());
            }),
        Case<online::BaaSSaveManager>(
            "online::BaaSSaveManager",
            [](online::BaaSSaveManager& m) { m.OnSyncSelectionApplied.Subscribe([](bool, bool) {}); },
            [](const online::BaaSSaveManager&, online::BaaSSaveManager& m) {
                EXPECT_EQ(m.OnSyncSelectionApplied.ListenerCount(), 0u);
            }),
        Case<online::AttManager>(
            "platform::AttManager",
            [](online::AttManager& m) {
                // Both hooks are callables, and the clone's are tested for being empty. A copied
                // hook would let the clone answer through functions that were set on the template.
                m.AuthorizationStatus = [] { return std::string("Authorized"); };
                m.ABTestRequester = [](online::AttManager::GroupAction) {};
            },
            [](const online::AttManager&, online::AttManager& m) {
                EXPECT_FALSE(m.AuthorizationStatus) << "the native hooks are given to the live manager";
                EXPECT_FALSE(m.ABTestRequester);
            }),
        Case<platform::MirraPluginManager>(
            "platform::MirraPluginManager",
            [](platform::MirraPluginManager& m) {
                // Fills the flag mapping, which counts as a setting here: the clone must have the
                // same entries at once, unlike the scene lookup above, which a clone builds for
                // itself.
                m.InitPermissionFlagMapping();
                m.requestGeneralLocalNotificationSignal =
                    std::make_shared<fw::RequestGeneralLocalNotificationSignal>();
            },
            [](const platform::MirraPluginManager& original, platform::MirraPluginManager& m) {
                // Two empty mappings would also compare equal, so the template's must have entries
                // first.
                ASSERT_FALSE(original.PermissionFlagsMapping().empty());
                EXPECT_EQ(m.PermissionFlagsMapping(), original.PermissionFlagsMapping());
                EXPECT_FALSE(m.requiresContext());
                EXPECT_EQ(m.requestGeneralLocalNotificationSignal, nullptr);
            }),
        Case<debugtools::DebugPanel>(
            "fw::DebugPanel",
            [](debugtools::DebugPanel& p) {
                // The panel's own object serves as the target because any live object will do for
                // testing a reference.
                p.detailsView = p.gameObject();
                p.restartAppSignal = std::make_shared<fw::LpxRestartAppSignal>();
            },
            [](const debugtools::DebugPanel& original, debugtools::DebugPanel& p) {
                // The reference is copied as it stands: the clone still points at the template's
                // object and not at one of its own.
                EXPECT_EQ(p.detailsView.get(), original.gameObject());
                EXPECT_EQ(p.restartAppSignal, nullptr);
                EXPECT_TRUE(p.debugData().empty());
            }),
        Case<debugtools::DebugLoadingView>(
            "debugtools::DebugLoadingView",
            [](debugtools::DebugLoadingView& v) {
                // Two plain settings and one object reference; the pages are left alone and must
                // be empty in the clone.
                v.maxLines = 7;
                v.ColorFilter = true;
                v.debugPanel = v.gameObject();
            },
            [](const debugtools::DebugLoadingView& original, debugtools::DebugLoadingView& v) {
                EXPECT_EQ(v.maxLines, 7);
                EXPECT_TRUE(v.ColorFilter);
                EXPECT_EQ(v.debugPanel.get(), original.gameObject());
                EXPECT_TRUE(v.Pages().empty());
                // With no pages there is no current one, which the view reports as -1.
                EXPECT_EQ(v.CurrentPage(), -1);
            }),
        Case<debugtools::FruitEditorControl>(
            "debugtools::FruitEditorControl",
            [](debugtools::FruitEditorControl& e) {
                // This adds a second component to the template's object, which is harmless to the
                // search in the test because that has already finished for this type.
                e.targetScoreTex = e.gameObject()->AddComponent<engine::InputField>();
            },
            [](const debugtools::FruitEditorControl& original, debugtools::FruitEditorControl& e) {
                ASSERT_NE(original.targetScoreTex.get(), nullptr);
                // As with the other object references, the clone shares the field with its
                // template and gets no copy of it.
                EXPECT_EQ(e.targetScoreTex.get(), original.targetScoreTex.get());
            }),
    };
}

class StudioTemplateCloneTest : public hftest::EngineFixture {};

TEST_F(StudioTemplateCloneTest, ACloneKeepsItsTemplatesSettingsAndStartsItsRuntimeStateAfresh) {
    const std::vector<CloneCase> cases = Cases();
    // The factory refers to the local cases vector, so it may run only while this test is active.
    // The template is unregistered at the end for that reason.
    engine::Templates::Register(kClonePath, [&cases] {
        auto* root = engine::GameObject::Create("StudioTemplateClone");
        for (const CloneCase& c : cases) {
            // One child per type, named after it and filled through the registry by name. Separate
            // children keep the types from affecting each other and let Find reach each one.
            engine::GameObject::Create(c.type, root->transform())->AddComponent(c.type);
        }
        return root;
    });
    engine::GameObject* root = engine::Templates::Load(kClonePath);
    ASSERT_NE(root, nullptr);

    for (const CloneCase& c : cases) {
        // Adds the type name to any failure in this pass, which matters because the expectations
        // in the table do not mention it.
        SCOPED_TRACE(c.type);
        engine::Transform* holder = root->transform()->Find(c.type);
        ASSERT_NE(holder, nullptr);
        engine::Component* original = nullptr;
        // An object can hold more than the component under test, so the search goes over
        // everything attached and compares the exact type name.
        for (engine::Component* component : holder->gameObject()->GetComponents<engine::Component>()) {
            if (component->GetTypeName() == c.type) {
                original = component;
            }
        }
        ASSERT_NE(original, nullptr) << "the type is registered under its name";
        // Changes the live component after the load, so the clone is made from an instance with
        // runtime state and not from a pristine one.
        c.give(*original);
        // The test owns the clone through the unique_ptr and drops it at the end of the pass,
        // while the original stays in the loaded tree.
        const std::unique_ptr<engine::Component> clone = original->CloneComponent();
        ASSERT_NE(clone, nullptr);
        c.expect(*original, *clone);
    }
    engine::Templates::Unregister(kClonePath);
}

} // namespace
