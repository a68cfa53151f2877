#pragma once
// The level selection's world for tests: the competition scene's world with thirty levels
// (level 3 asks for 6 style points), the player's skill points set by the test, a saved newest
// open level and 20 energy, and helpers that open the selection and wait until it takes input.

#include "game/competition/LevelItem.h"
#include "game/competition/LevelSelectPopup.h"
#include "game/competition/NormalSelectTip.h"
#include "game/competition/SelectTip.h"
#include "game/competition/tests/CompSceneSupport.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "studio/core/scenes/MirraSceneSignals.h"
#include "studio/ui/MirraUISignals.h"

#include <map>
#include <string>

namespace levelselecttest {

// Level n costs 4 + n on its first run and 2 + n as a replay; level 3 asks for style 6.
inline std::string LevelSelectRows() {
    std::string rows = "h\nh\nh\n";
    for (int n = 1; n <= 30; ++n) {
        const std::string style = n == 3 ? "6" : "";
        rows += std::to_string(n) + ",C" + std::to_string(n) + ",L" + std::to_string(n) + "," + style +
                ",,,," + std::to_string(4 + n) + "," + std::to_string(2 + n) + "\n";
    }
    return rows;
}

class LevelSelectWorldTest : public compscenetest::CompSceneWorldTest {
protected:
    void SetUp() override {
        CompSceneWorldTest::SetUp();
        // The scene hears the popup's close through the shared signal.
        binder().Bind<studio::MirraPopupClosedSignal>().ToSingleton();
        binder().Bind<studio::MirraPopupShowSignal>().ToSingleton();
        // A tap on a node reaches the popup as the button's click.
        binder().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
        levels_->LoadLevelDatas(comptest::Rows(LevelSelectRows().c_str()));
        levels_->skillPointSource = [this](game::RoleSkillType type) {
            auto found = points_.find(type);
            return found == points_.end() ? 0 : found->second;
        };
        SetEnergy(20);
    }

    void SetEnergy(int energy) {
        record().set_energy(energy);
        record().energyMax = 100;
        record().SaveState();
    }
    void SetNewestLevel(int level) {
        game::LevelSaveData levels = SavedLevels();
        levels.CurSceneLevel = level;
        levels.Write(save().LevelSaveData());
    }
    // The energy the stored record holds (what the next start reads).
    int StoredEnergy() {
        record().Load();
        return record().energy();
    }

    game::LevelSelectPopup* OpenSelect() {
        engine::Ref<game::LevelSelectPopup> popup(game::LevelSelectPopup::CreateSlectLevelPopup());
        if (!popup) {
            return nullptr;
        }
        StepUntil([&] { return !popup || popup->handleBackEvent; }, 5);
        return popup.get();
    }

    std::map<game::RoleSkillType, int> points_;
};

} // namespace levelselecttest
