#pragma once
// GameFirebaseRemoteConfigTest: the remote-configuration test panel of the layer-2 debug menu. Init
// (called first thing by the remote-configuration facade's Init, in every build) listens to the SDK
// bridge's fetch-completed notice (keeping its success in FetchSuccess) and value-provider-ready
// notice, both logged, and registers three entries: a child layer with the buttons
// "IsRemoteFetchComplete", "IsRemoteFetchSuccess" and "RemoteConfigEnabled", a child layer with the
// button "RemoteValueDictionary", and the panel "layer2_remoteconfig". The panel reads values at a
// comma-separated key path typed into its input; after a successful fetch a first key not yet
// cached is added to the facade's cache, which is then saved and reloaded. Buttons act only while
// the debug tools are available. Init a second time in a world changes nothing. Main thread only.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class InputField;
} // namespace engine

namespace game {
class MWAnalyticsRemoteConfig;
}

namespace debugtools {

class DebugLayer2ChildLayer;

class GameFirebaseRemoteConfigTest : public engine::MonoBehaviour {
    HF_COMPONENT(GameFirebaseRemoteConfigTest, "debugtools::GameFirebaseRemoteConfigTest")
public:
    static constexpr const char* kTemplate = "layer2_remoteconfig";

    GameFirebaseRemoteConfigTest() = default;
    GameFirebaseRemoteConfigTest(const GameFirebaseRemoteConfigTest& other) = default;

    engine::Ref<engine::InputField> m_Input;
    engine::Ref<engine::Button> btn_GetString;
    engine::Ref<engine::Button> btn_GetLong;
    engine::Ref<engine::Button> btn_GetBool;
    engine::Ref<engine::Button> btn_GetJson;

    static void Init();
    // The success flag of the last remote fetch this world heard of.
    static bool FetchSuccess();
    // The facade captured by the last panel that started (null before).
    static game::MWAnalyticsRemoteConfig* m_remoteConfig();
    // The names of the cached values, as the last panel found them, with the keys offered since.
    static const std::vector<std::string>& keys();

    // The child layers' contents.
    static void SetupStateButtons(DebugLayer2ChildLayer* layer);
    static void SetupDictionaryButton(DebugLayer2ChildLayer* layer);

    void GetString();
    void GetLong();
    void GetBool();
    void GetJson();

    void Start() override;

private:
    std::vector<std::string> ReadPath();
    static void OfferKey(const std::string& key);
};

} // namespace debugtools
