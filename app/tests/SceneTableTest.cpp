// Every row of the program's scene table, not a list of them: the program boots as main boots it,
// the player taps the start page's play button, and from the map each row whose scene is
// registered is entered as the game enters it. Each takes touches (an event system is live in it)
// and shows a control a tap reaches, and a tap on one of its controls leads on: out of the scene
// or into a popup of its play. The rows this cannot hold for are listed with their reason.
#include "app/ProgramBoot.h"
#include "app/StudioScenes.h"
#include "app/tests/ProgramSupport.h"
#include "game/start/GameStartModule.h"
#include "game/ui/ComPopupBase.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ScreenTouch.h"
#include "online/save/GamePopupUtil.h"
#include "online/save/module/BaaSSaveEnums.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Object.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/scenes/SceneRegistry.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/EventSystem.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/scenes/MirraSceneID.h"
#include "studio/ui/MirraUINormalButton.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kMapScene = programtest::kMapSceneName;
// Longest a scene's entrance may play (game seconds) before it shows a control a tap reaches.
constexpr float kEntranceLimit = 40.0f;

// The rows not entered here, each with its reason: the one list of exceptions.
const std::map<std::string, std::string>& NotEntered() {
    static const std::map<std::string, std::string> reasons = {
        {"Empty", "the empty scene the switch passes through; nothing is shown in it"},
        {"StartPage", "where the program starts: this test leaves it by its play button"},
        {"MainScene", "the map every other row is entered from and left back to"},
        {"CoverPage", "the cover page leaves by itself once the kernel has started"},
        {"horsetest", "a studio development row: this build registers no scene for it"},
        {"AnimationView", "a studio development row: this build registers no scene for it"},
        {"ForVideo", "a studio development row: this build registers no scene for it"},
        // A newcomer (this test's player) enters it for the tutorial run, bare from the map as from
        // the story: after its entrance the riders' billboard closes by a tap and the run begins,
        // played by presses anywhere on the screen (its pause button is hidden in the tutorial); the
        // run ends by itself in its result popups, which lead back, as the competition road plays it.
        {"Competition", "the newcomer's tutorial run: played by presses on the screen, not by a control"},
        {"Feeding", "its controls are its play (the food list: a tap feeds the horse); the meal's end leads "
                    "back, as the feeding road plays it"},
        {"Picnic", "its controls are its play (the food list: a tap feeds the horse); the meal's end leads "
                   "back, as the picnic road plays it"},
    };
    return reasons;
}

class SceneTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_directory(programtest::ProgramAssets() / "Resources"))
            << programtest::ProgramAssets() << ": build the program's assets";
        program_ = std::make_unique<programtest::ProgramInProcess>("hf-scene-table", kFrame);
    }
    void TearDown() override { program_.reset(); }

    void StepSeconds(float seconds) { programtest::StepSeconds(engine(), seconds, kFrame); }
    bool StepUntilSettledIn(const std::string& scene, float limit) {
        return programtest::StepUntilSettledIn(engine(), scene, limit, kFrame);
    }
    static bool Switching(const std::string& scene) { return !programtest::SettledIn(scene); }

    engine::Engine& engine() { return program_->engine(); }

private:
    std::unique_ptr<programtest::ProgramInProcess> program_;
};

int OpenPopupCount() {
    game::ComPopupManager* popups = game::ComPopupManager::Instance();
    return popups != nullptr ? static_cast<int>(popups->OpenPopups().size()) : 0;
}

// The debug tools' canvas stands over every scene in a development build; its own tests tap it.
bool OfTheDebugTools(const engine::GameObject* control) {
    return game::ScreenTouch::PathOf(control).rfind("DebugCanvas", 0) == 0;
}

// The active buttons of the open scenes a tap reaches at their centre, its ways back first.
std::vector<engine::Ref<engine::GameObject>> PressableControls() {
    std::vector<engine::Ref<engine::GameObject>> back;
    std::vector<engine::Ref<engine::GameObject>> others;
    for (auto* button : engine::Object::FindObjectsOfType<studio::MirraUINormalButton>()) {
        if (!button->gameObject()->activeInHierarchy() || OfTheDebugTools(button->gameObject())) {
            continue;
        }
        if (!game::ScreenTouch::Pressable(button->gameObject())) {
            continue;
        }
        const bool way = button->UseButtonID() && button->ButtonID() == studio::MirraUIButtonID::Common_Back;
        (way ? back : others).emplace_back(button->gameObject());
    }
    for (auto* button : engine::Object::FindObjectsOfType<engine::Button>()) {
        if (button->gameObject()->activeInHierarchy() && !OfTheDebugTools(button->gameObject()) &&
            game::ScreenTouch::Pressable(button->gameObject())) {
            others.emplace_back(button->gameObject());
        }
    }
    back.insert(back.end(), others.begin(), others.end());
    return back;
}

TEST_F(SceneTableTest, EveryRegisteredSceneOfTheTableTakesATouchAndIsLeftByATapOnOneOfItsControls) {
    ASSERT_GE(app::StepUntilSceneEntered(engine(), app::kStartSceneName, 60 * 60 * 5, kFrame), 0)
        << "the start page never opened";
    ASSERT_TRUE(programtest::PlayFromTheStartPage(engine(), kFrame));

    auto* start = engine::Object::FindObjectOfType<game::GameStartModule>();
    ASSERT_NE(start, nullptr) << "no start module";
    const std::vector<studio::MirraSceneModuleData> rows = start->SceneConfigDataDic();
    ASSERT_FALSE(rows.empty());
    int entered = 0;
    for (const studio::MirraSceneModuleData& row : rows) {
        SCOPED_TRACE(studio::SceneName(row.sceneId) + " (" + row.sceneName + ")");
        if (NotEntered().count(row.sceneName) != 0) {
            continue;
        }
        if (!engine::SceneRegistry::FindByName(row.sceneName)) {
            ADD_FAILURE() << "the table's scene is not registered";
            continue;
        }
        ++entered;
        studio::MirraMainController::EnterScene(row.sceneId);
        if (!StepUntilSettledIn(row.sceneName, 60.0f)) {
            ADD_FAILURE() << "it was not entered; the active scene is "
                          << engine::SceneManager::GetActiveScene().name();
        } else {
            // A scene's entrance (a camera move, the duel's match and walk-in) plays by itself before
            // its controls show.
            StepSeconds(5.0f);
            for (float waited = 0.0f;
                 waited < kEntranceLimit && PressableControls().empty() && !Switching(row.sceneName);
                 waited += 1.0f) {
                StepSeconds(1.0f);
            }
            const engine::EventSystem* events = engine::EventSystem::current();
            EXPECT_TRUE(events != nullptr && events->isActiveAndEnabled())
                << "no event system takes its touches";
            const std::vector<engine::Ref<engine::GameObject>> controls = PressableControls();
            EXPECT_FALSE(controls.empty()) << "no control a tap reaches";
            bool ledOn = false;
            for (const auto& control : controls) {
                if (ledOn || Switching(row.sceneName)) {
                    ledOn = true;
                    break;
                }
                if (!control || !control->activeInHierarchy() ||
                    !game::ScreenTouch::Pressable(control.get())) {
                    continue;
                }
                const int popups = OpenPopupCount();
                const std::string path = game::ScreenTouch::PathOf(control.get());
                EXPECT_TRUE(game::ScreenTouch::Tap(control.get())) << path;
                StepSeconds(4.0f);
                ledOn = Switching(row.sceneName) || OpenPopupCount() > popups;
            }
            EXPECT_TRUE(ledOn) << "no tap on its controls leads out of it or into its play";
        }
        // Back to the map for the next row, as the game leaves any scene.
        game::ComPopupManager* popups = game::ComPopupManager::Instance();
        for (game::ComPopupBase* open :
             popups != nullptr ? popups->OpenPopups() : std::vector<game::ComPopupBase*>{}) {
            open->CloseWithoutAnimation();
        }
        StepSeconds(1.0f);
        if (!StepUntilSettledIn(kMapScene, 10.0f)) {
            studio::MirraMainController::EnterScene(studio::MirraSceneID::Map);
            ASSERT_TRUE(StepUntilSettledIn(kMapScene, 60.0f)) << "the map did not come back";
        }
        StepSeconds(2.0f);
    }
    EXPECT_NE(entered, 0) << "the enumeration found the table's scenes";
}

} // namespace

namespace {

// The first popup of a session opens on the start page (here the cloud save's note that the network
// is out, which a player without a connection meets there): the player closes it by a tap, plays,
// and the map that follows still takes a tap on its controls.
TEST_F(SceneTableTest, AfterTheCloudSavesNoteOnTheStartPageTheMapTakesATap) {
    ASSERT_GE(app::StepUntilSceneEntered(engine(), app::kStartSceneName, 60 * 60 * 5, kFrame), 0)
        << "the start page never opened";
    StepSeconds(2.0f);
    ASSERT_EQ(OpenPopupCount(), 0) << "no popup before the note";
    online::GamePopupUtil::ShowSelectionPopup(online::PopupType::NoInternet, nullptr, nullptr, [](int) {});
    StepSeconds(1.0f);
    ASSERT_EQ(OpenPopupCount(), 1) << "the note opened on the start page";
    const engine::Transform* note = game::ComPopupManager::Instance()->OpenPopups().front()->transform();
    std::vector<engine::Ref<engine::GameObject>> noteControls;
    for (const auto& control : PressableControls()) {
        if (control && control->transform()->IsChildOf(note)) {
            noteControls.push_back(control);
        }
    }
    ASSERT_FALSE(noteControls.empty()) << "the note shows no control a tap reaches";
    ASSERT_TRUE(game::ScreenTouch::Tap(noteControls.front().get()))
        << game::ScreenTouch::PathOf(noteControls.front().get());
    StepSeconds(1.0f);
    ASSERT_EQ(OpenPopupCount(), 0) << "the tap closed the note";

    ASSERT_TRUE(programtest::PlayFromTheStartPage(engine(), kFrame));
    const engine::EventSystem* events = engine::EventSystem::current();
    ASSERT_TRUE(events != nullptr && events->isActiveAndEnabled())
        << "no event system takes the map's touches";
    // A tap on one of the map's controls leads on: into a popup or out to a scene.
    const std::vector<engine::Ref<engine::GameObject>> controls = PressableControls();
    ASSERT_FALSE(controls.empty()) << "the map shows no control a tap reaches";
    bool ledOn = false;
    for (const auto& control : controls) {
        if (ledOn) {
            break;
        }
        if (!control || !game::ScreenTouch::Pressable(control.get())) {
            continue;
        }
        const int popups = OpenPopupCount();
        EXPECT_TRUE(game::ScreenTouch::Tap(control.get())) << game::ScreenTouch::PathOf(control.get());
        StepSeconds(2.0f);
        ledOn = Switching(kMapScene) || OpenPopupCount() > popups;
    }
    EXPECT_TRUE(ledOn) << "no tap on the map's controls led on";
}

} // namespace
