/*
 * Drives the contest button's lock, its new tip and its tap. Start wires the tap and calls
 * UpdateNewTip, which derives both marks from the player's level and the saved hasRecommendNew
 * flag. OnClick tests the same lock, retires the tip and then passes the tap on to OnClickAction,
 * which the owner sets from outside.
 */
#include "game/dress/MapFashionContestButton.h"

#include "framework/data/LooseCommit.h"
#include "game/core/GameRecordStateModel.h"
#include "game/dress/FashionContestModule.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"

HF_REGISTER_COMPONENT(game::MapFashionContestButton)

namespace game {

// Without a module or a record the level counts as 1, which is below 6 and so locked.
int MapFashionContestButton::Level() const {
    FashionContestModule* module = FashionContestModule::Instance();
    auto record = module ? module->recordStateModel() : nullptr;
    return record ? record->level() : 1;
}

void MapFashionContestButton::Start() {
    // A tap on the button on its object is the button's click.
    if (auto* button = GetComponent<engine::Button>(); button != nullptr && !_tapListening) {
        // Keeps a second Start from adding a second listener, which would run OnClick twice for
        // one tap.
        _tapListening = true;
        const engine::Ref<MapFashionContestButton> self(this);
        button->onClick().AddListener([self] {
            if (MapFashionContestButton* contest = self.get()) {
                contest->OnClick();
            }
        });
    }
    UpdateNewTip();
    engine::Debug::Log(std::string("MapFashionContestButton: contest button ") +
                       (IsLocked(Level()) ? "locked below level 6" : "unlocked"));
}

bool MapFashionContestButton::LockShown() const { return IsLocked(Level()); }

void MapFashionContestButton::UpdateNewTip() {
    const int level = Level();
    if (m_Lock) {
        m_Lock->SetActive(IsLocked(level));
    }
    FashionContestModule* module = FashionContestModule::Instance();
    online::FashionContestSaveData* save = module ? module->saveData() : nullptr;
    // Level 5 gives the lock and no tip; level 6 gives no lock, and the tip while hasRecommendNew
    // is false. Without save data the tip stays hidden.
    const bool shown = save && IsNewTipShown(level, save->hasRecommendNew);
    if (m_NewTip) {
        m_NewTip->SetActive(shown);
    }
}

void MapFashionContestButton::OnClick() {
    if (IsLocked(Level())) {
        engine::Debug::Log("MapFashionContestButton: the contest opens at level 6");
        return;
    }
    // Tied to the visible tip, so later taps don't save again.
    if (m_NewTip && m_NewTip->activeSelf()) {
        m_NewTip->SetActive(false);
        if (FashionContestModule* module = FashionContestModule::Instance()) {
            if (online::FashionContestSaveData* save = module->saveData()) {
                save->hasRecommendNew = true;
                const fw::LooseCommit seen("the contest button's new tip is seen; nothing is paid");
                module->Save();
            }
        }
    }
    if (OnClickAction) {
        OnClickAction();
    }
}

} // namespace game
