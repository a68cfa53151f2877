/*
 * Connects the analytics bridge's remote-configuration notices to the second-level debug menu and
 * builds the panel that reads single values. Init subscribes and registers the menu entries; when
 * the menu makes the panel, Start captures the facade and its key names in per-world state. A
 * getter button splits the input text into a path, may offer its first key to the facade's cache,
 * and then logs the value read through the captured facade.
 */
#include "debug/GameFirebaseRemoteConfigTest.h"

#include "debug/DebugLayer2.h"
#include "debug/tools/DebugLayer2ChildLayer.h"
#include "framework/core/logging/ServerLoggerProvider.h"
#include "game/core/MWAnalyticsRemoteConfig.h"
#include "platform/LMKAnalytics.h"
#include "platform/LMKCore.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/DebugToolHooks.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <functional>

namespace debugtools {

namespace {
// Kept per engine world and not in the panel, so the success flag, the key list and the
// subscriptions outlast any one panel and the static button handlers can reach them.
struct GameFirebaseRemoteConfigTestState {
    bool initialised = false;
    bool fetchSuccess = false;
    // Not owned. Start sets it, and it stays set after that panel is gone.
    game::MWAnalyticsRemoteConfig* remoteConfig = nullptr;
    std::vector<std::string> keys;
    base::Subscription fetchCompleted;
    base::Subscription valueProviderReady;
};

GameFirebaseRemoteConfigTestState& GameFirebaseRemoteConfigTestWorld() {
    return studio::detail::World<GameFirebaseRemoteConfigTestState>();
}

// Writes at error level whatever the text is, so an error entry starting with "RemoteConfigTest"
// can be an ordinary result and need not mean a failure.
void GameFirebaseRemoteConfigTestLog(const std::string& text) {
    engine::Debug::LogError(text);
}

// Runs the action only while the debug tools are available.
std::function<void()> GameFirebaseRemoteConfigTestGuard(std::function<void()> action) {
    // The availability is asked at each press, not when the button is made, so a layer left open
    // stops acting once the tools are switched off. The closure owns the action, so callers can
    // pass a temporary lambda.
    return [action = std::move(action)] {
        if (!DebugLayer2::IsAvailable()) {
            GameFirebaseRemoteConfigTestLog("RemoteConfigTest - the debug tools are off");
            return;
        }
        action();
    };
}
} // namespace

void GameFirebaseRemoteConfigTest::Init() {
    GameFirebaseRemoteConfigTestState& s = GameFirebaseRemoteConfigTestWorld();
    // A second pass would add the three menu entries again, because the menu configuration keeps
    // duplicates.
    if (s.initialised) {
        return;
    }
    s.initialised = true;
    GameFirebaseRemoteConfigTestLog("RemoteConfigTest - Register OnRemoteFetchCompletedEvent");
    s.fetchCompleted =
        platform::LMKAnalytics::OnRemoteFetchCompletedEvent().SubscribeScoped([](bool success) {
            // Each notice overwrites the flag, so a failed fetch after a successful one clears it
            // and OfferKey stops adding keys.
            GameFirebaseRemoteConfigTestWorld().fetchSuccess = success;
            GameFirebaseRemoteConfigTestLog(
                base::Format("RemoteConfigTest - OnRemoteFetchCompletedEvent : {0}", success));
        });
    GameFirebaseRemoteConfigTestLog("RemoteConfigTest - Register OnRemoteValueProviderReadyEvent");
    s.valueProviderReady =
        platform::LMKAnalytics::OnRemoteValueProviderReadyEvent().SubscribeScoped([](bool ready) {
            GameFirebaseRemoteConfigTestLog(
                base::Format("RemoteConfigTest - OnRemoteValueProviderReadyEvent : {0}", ready));
        });
    // No order is assigned to these entries here, and the menu's sort promises nothing for equal
    // orders, so the sequence of these calls does not fix the sequence shown.
    DebugLayer2::Config::AddDefaultPrefabs(&GameFirebaseRemoteConfigTest::SetupStateButtons);
    DebugLayer2::Config::AddDefaultPrefabs(&GameFirebaseRemoteConfigTest::SetupDictionaryButton);
    // The returned entry needs no create action, because the panel wires its own buttons in Start.
    DebugLayer2::Config::Add(kTemplate);
}

bool GameFirebaseRemoteConfigTest::FetchSuccess() {
    return GameFirebaseRemoteConfigTestWorld().fetchSuccess;
}

game::MWAnalyticsRemoteConfig* GameFirebaseRemoteConfigTest::m_remoteConfig() {
    return GameFirebaseRemoteConfigTestWorld().remoteConfig;
}

const std::vector<std::string>& GameFirebaseRemoteConfigTest::keys() {
    return GameFirebaseRemoteConfigTestWorld().keys;
}

void GameFirebaseRemoteConfigTest::SetupStateButtons(DebugLayer2ChildLayer* layer) {
    // Asks the bridge at the moment of the press. The next button reports the flag kept from the
    // last notice instead, so the two tell different things: whether a fetch has finished, and
    // whether the last one heard of succeeded.
    layer->AddButton("IsRemoteFetchComplete", GameFirebaseRemoteConfigTestGuard([] {
                         fw::FCDebug::Log(base::Format("RemoteConfigTest - IsRemoteFetchComplete : {0}",
                                                       platform::LMKAnalytics::IsRemoteFetchComplete()));
                     }));
    layer->AddButton("IsRemoteFetchSuccess", GameFirebaseRemoteConfigTestGuard([] {
                         fw::FCDebug::Log(
                             base::Format("RemoteConfigTest - IsRemoteFetchSuccess : {0}", FetchSuccess()));
                     }));
    layer->AddButton("RemoteConfigEnabled", GameFirebaseRemoteConfigTestGuard([] {
                         fw::FCDebug::Log(base::Format("RemoteConfigTest - RemoteConfigEnabled : {0}",
                                                       platform::LMKCore::IsRemoteConfigExistAndEnabled()));
                     }));
}

void GameFirebaseRemoteConfigTest::SetupDictionaryButton(DebugLayer2ChildLayer* layer) {
    layer->AddButton("RemoteValueDictionary", GameFirebaseRemoteConfigTestGuard([] {
                         // Before any panel captured the facade, the facade of this world.
                         game::MWAnalyticsRemoteConfig* config = m_remoteConfig();
                         // The fallback serves this press only and is not stored, so
                         // m_remoteConfig() still answers null until a panel starts.
                         if (config == nullptr) {
                             config = &game::MWAnalyticsRemoteConfig::Instance();
                         }
                         fw::FCDebug::Log("RemoteConfigTest - GetRemoteValueDictionary : " +
                                          config->GetConfigString());
                     }));
}

void GameFirebaseRemoteConfigTest::Start() {
    GameFirebaseRemoteConfigTestState& s = GameFirebaseRemoteConfigTestWorld();
    // Captured before the buttons are wired below, which is why the getters can use the facade
    // without a null check.
    s.remoteConfig = &game::MWAnalyticsRemoteConfig::Instance();
    // Rebuilt at every start, so a name offered through an earlier panel remains only if the
    // facade's dictionary holds it by now.
    s.keys.clear();
    const json::Tree& dict = s.remoteConfig->RemoteConfigDict();
    // Anything but a JSON object has no key names to list, and the key list then stays empty.
    if (dict.is_object()) {
        for (const auto& item : dict.items()) {
            s.keys.push_back(item.key());
        }
    }
    // Pairs each button with its getter so that one loop wires them all. A reference that is not
    // set comes out as null and is skipped there.
    const std::pair<engine::Button*, void (GameFirebaseRemoteConfigTest::*)()> getters[] = {
        {btn_GetString.get(), &GameFirebaseRemoteConfigTest::GetString},
        {btn_GetLong.get(), &GameFirebaseRemoteConfigTest::GetLong},
        {btn_GetBool.get(), &GameFirebaseRemoteConfigTest::GetBool},
        {btn_GetJson.get(), &GameFirebaseRemoteConfigTest::GetJson},
    };
    for (const auto& [button, getter] : getters) {
        if (button != nullptr) {
            // The init-capture copies the member pointer out of the structured binding, so the
            // listener does not depend on the loop variable or the local array, both gone by the
            // time of a press.
            button->onClick().AddListener(
                GameFirebaseRemoteConfigTestGuard([this, getter = getter] { (this->*getter)(); }));
        }
    }
}

// Splits the input at commas and, as a side effect, offers the first segment to the cache.
// Segments are taken as typed, without trimming: "a, b" gives "a" and " b". A missing input field
// counts as empty text, which gives an empty path and offers nothing.
std::vector<std::string> GameFirebaseRemoteConfigTest::ReadPath() {
    const std::string text = m_Input ? m_Input->text() : std::string();
    std::vector<std::string> path;
    std::size_t start = 0;
    // With <= a trailing comma still yields a last, empty segment: for "a," the start moves from 0
    // to 2, which equals the size, and "" is added. Empty text is excluded separately, since it
    // would otherwise give one empty segment.
    while (start <= text.size() && !text.empty()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        path.push_back(text.substr(start, end - start));
        // After the last segment end equals the size, so start becomes size + 1 and the loop
        // stops.
        start = end + 1;
    }
    if (!path.empty()) {
        // Only the first segment is offered, because the key list holds the top-level names of the
        // dictionary and the later segments lead further down.
        OfferKey(path.front());
    }
    return path;
}

// Adds a key to the cached set once. It does nothing before a successful fetch, before a panel has
// captured the facade, or when the key is already listed, so repeated presses with the same path
// do not save again.
void GameFirebaseRemoteConfigTest::OfferKey(const std::string& key) {
    GameFirebaseRemoteConfigTestState& s = GameFirebaseRemoteConfigTestWorld();
    if (!s.fetchSuccess || s.remoteConfig == nullptr ||
        std::find(s.keys.begin(), s.keys.end(), key) != s.keys.end()) {
        return;
    }
    // The key joins the list first because SaveToCache is given the whole list. The reload follows
    // the save so that it picks up the new entry.
    s.keys.push_back(key);
    s.remoteConfig->SaveToCache(s.keys);
    s.remoteConfig->LoadCache();
}

void GameFirebaseRemoteConfigTest::GetString() {
    // The path is read before the lookup because ReadPath may save and reload the cache on the
    // way.
    const auto path = ReadPath();
    GameFirebaseRemoteConfigTestLog("RemoteConfigTest : GetString - " +
                                    m_remoteConfig()->GetString(path, "").value_or(""));
}

// The fallback is 0, so a logged 0 can be a stored value or a missing one.
void GameFirebaseRemoteConfigTest::GetLong() {
    const auto path = ReadPath();
    GameFirebaseRemoteConfigTestLog(
        base::Format("RemoteConfigTest : GetLong - {0}", m_remoteConfig()->GetLong(path, 0)));
}

// As with GetLong, a logged false can be a stored value or the fallback.
void GameFirebaseRemoteConfigTest::GetBool() {
    const auto path = ReadPath();
    GameFirebaseRemoteConfigTestLog(
        base::Format("RemoteConfigTest : GetBool - {0}", m_remoteConfig()->GetBool(path, false)));
}

// Takes no fallback argument; an empty result is logged as nothing after the prefix.
void GameFirebaseRemoteConfigTest::GetJson() {
    const auto path = ReadPath();
    GameFirebaseRemoteConfigTestLog("RemoteConfigTest : GetJson - " +
                                    m_remoteConfig()->GetJson(path).value_or(""));
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::GameFirebaseRemoteConfigTest)

namespace {
engine::RectTransform* GameFirebaseRemoteConfigTestRect(engine::GameObject* go, engine::Vector2 size) {
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->set_sizeDelta(size);
    return rect;
}

// The name serves as both the object's name and the visible label. The label is a child with the
// same size as the button.
engine::Button* GameFirebaseRemoteConfigTestButton(const char* name, engine::Transform* parent) {
    auto* go = engine::GameObject::Create(name, parent);
    GameFirebaseRemoteConfigTestRect(go, {200, 56});
    go->AddComponent<engine::Image>();
    auto* text = engine::GameObject::Create("Text", go->transform());
    GameFirebaseRemoteConfigTestRect(text, {200, 56});
    text->AddComponent<engine::Text>()->set_text(name);
    return go->AddComponent<engine::Button>();
}
} // namespace

// The name must equal kTemplate, the path Init registers, or the menu entry would find no
// template. The panel component sits on the root, with the input and the button row as children.
HF_TEMPLATE("layer2_remoteconfig", [] {
    auto* root = engine::GameObject::Create("layer2_remoteconfig");
    GameFirebaseRemoteConfigTestRect(root, {0, 128});
    root->AddComponent<engine::VerticalLayoutGroup>()->set_spacing(8);
    auto* panel = root->AddComponent<debugtools::GameFirebaseRemoteConfigTest>();
    auto* input = engine::GameObject::Create("Input", root->transform());
    GameFirebaseRemoteConfigTestRect(input, {400, 56});
    input->AddComponent<engine::Image>();
    auto* inputText = engine::GameObject::Create("Text", input->transform());
    GameFirebaseRemoteConfigTestRect(inputText, {400, 56});
    auto* field = input->AddComponent<engine::InputField>();
    // The field shows its content through the text component of its child object, so that child is
    // made first.
    field->set_textComponent(inputText->AddComponent<engine::Text>());
    panel->m_Input = field;
    auto* row = engine::GameObject::Create("Buttons", root->transform());
    GameFirebaseRemoteConfigTestRect(row, {0, 56});
    row->AddComponent<engine::HorizontalLayoutGroup>()->set_spacing(8);
    // The panel's references are filled while the template is built, because Start reads them to
    // attach the listeners.
    panel->btn_GetString = GameFirebaseRemoteConfigTestButton("GetString", row->transform());
    panel->btn_GetLong = GameFirebaseRemoteConfigTestButton("GetLong", row->transform());
    panel->btn_GetBool = GameFirebaseRemoteConfigTestButton("GetBool", row->transform());
    panel->btn_GetJson = GameFirebaseRemoteConfigTestButton("GetJson", row->transform());
    return root;
})

namespace {
// Hands Init to the hook during static initialisation, so the studio code can call it without
// including this header.
const decltype(studio::DebugToolHooks::RegisterRemoteConfigTests)::Registrar kGameFirebaseRemoteConfigTestHook{studio::DebugToolHooks::RegisterRemoteConfigTests, 
    &debugtools::GameFirebaseRemoteConfigTest::Init};
} // namespace
