/*
 * Lets a test drive the competition display and its popups and then read back what they sent out.
 * SetUp of the fixture extends the bindings of the base world, so SetUp of the base has to run
 * first. The signals are bound as singletons, which is why a click sent by the fixture and a
 * popup's closing report reach the same objects that the game code uses. Analytics events arrive
 * through one global listener that writes into the fixture, so TearDown removes it before the base
 * world is taken down.
 */
#pragma once
// The world of the competition display and popup tests: the heads-up world (database, game
// record, popup stack) with the studio's popup signals, a back-key service, the visit's
// CompetitionData bound in the game context, a capture of the analytics events sent, and helpers
// to find a popup's parts and click its key buttons.

#include "analytics/MirraFlurry.h"
#include "framework/services/tests/RecordingBackService.h"
#include "game/competition/CompetitionData.h"
#include "game/progress/hud/tests/HudTestSupport.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Transform.h"
#include "studio/core/scenes/MirraSceneSignals.h"
#include "studio/ui/MirraUINormalButton.h"
#include "studio/ui/MirraUISignals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace compuitest {

struct CompUiEvent {
    std::string name;
    analytics::MirraFlurry::Parameters parameters;
    // Turns a parameter into text for comparison. A missing key gives a dash and a type other than
    // string or int gives a question mark, so neither passes for a real value. The int 0 and the
    // string 0 read the same.
    std::string Text(const std::string& key) const {
        auto it = parameters.find(key);
        if (it == parameters.end()) {
            return "-";
        }
        if (const auto* s = std::any_cast<std::string>(&it->second)) {
            return *s;
        }
        if (const auto* i = std::any_cast<int>(&it->second)) {
            return std::to_string(*i);
        }
        return "?";
    }
};

class CompUiWorldTest : public hudtest::HudWorldTest {
protected:
    void SetUp() override {
        HudWorldTest::SetUp();
        auto& b = binder();
        b.Bind<studio::MirraPopupShowSignal>().ToSingleton();
        b.Bind<studio::MirraPopupClosedSignal>().ToSingleton();
        b.Bind<studio::MirraRemovePopupSignal>().ToSingleton();
        b.Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
        back_ = std::make_shared<fwtest::RecordingBackService>();
        b.Bind<fw::IBackButtonService>().ToValue(std::static_pointer_cast<fw::IBackButtonService>(back_));
        data_ = std::make_shared<game::CompetitionData>();
        b.Bind<game::CompetitionData>().ToValue(data_);
        b.GetInstance<studio::MirraPopupClosedSignal>()->AddListener(
            [this](const std::string& key) { closed_.push_back(key); });
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters& p) {
                events_.push_back({name, p});
            });
    }
    void TearDown() override {
        analytics::MirraFlurry::set_EventListener(nullptr);
        HudWorldTest::TearDown();
    }

    game::CompetitionData& data() { return *data_; }
    static std::filesystem::path Persistent() { return engine::Application::persistentDataPath(); }
    static std::filesystem::path Cache() { return engine::Application::temporaryCachePath(); }

    // A wrong path records a failure and returns null, but the test goes on, so the caller must
    // check the result. An object that exists without the wanted component gives null with no
    // failure recorded here.
    template <class T> T* Part(engine::Component* owner, const std::string& path) {
        engine::Transform* t = owner->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    // Sends the click signal directly, without a pointer or a raycast, so it works on a button
    // that is covered. A failed assertion leaves this helper only, not the calling test.
    void ClickKey(game::ComPopupBase* popup, const std::string& path) {
        auto* button = Part<studio::MirraUINormalButton>(popup, path);
        ASSERT_NE(button, nullptr) << path;
        binder().GetInstance<studio::MirraUIButtonClickSignal>()->Dispatch(button);
    }
    std::vector<CompUiEvent> Events(const std::string& name) const {
        std::vector<CompUiEvent> out;
        std::copy_if(events_.begin(), events_.end(), std::back_inserter(out),
                     [&](const CompUiEvent& e) { return e.name == name; });
        return out;
    }
    std::vector<std::string> OpenKeys() {
        std::vector<std::string> keys;
        for (auto* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            keys.push_back(popup->popupName());
        }
        return keys;
    }

    // Shared with the game context: what a test changes through data() is what the display reads.
    std::shared_ptr<game::CompetitionData> data_;
    std::shared_ptr<fwtest::RecordingBackService> back_;
    std::vector<std::string> closed_;
    std::vector<CompUiEvent> events_;
};

} // namespace compuitest
