/*
 * Switches a panel between a rank layer and a tip layer according to the season data passed to
 * Show. A reference that is not set is skipped, and ResetTime is not written here.
 */
#include "game/competition/CompetitionResetUIControl.h"

#include "game/competition/DressagaRankData.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Text.h"

namespace game {

void CompetitionResetUIControl::Show(const DressagaRankData* rankData) {
    if (engine::GameObject* root = m_mainRoot.get()) {
        root->SetActive(true);
    }
    // Null data counts as not having taken part, so the early return below also guards the later
    // reads of rankData.
    const bool took = rankData != nullptr && rankData->ParticipateState;
    if (engine::GameObject* tip = m_tipLayer.get()) {
        tip->SetActive(!took);
    }
    if (engine::GameObject* rank = m_rankLayer.get()) {
        rank->SetActive(took);
    }
    if (!took) {
        return;
    }
    if (engine::Text* rank = m_rankCount.get()) {
        rank->set_text(base::Format("#{0}", rankData->rank));
    }
    if (engine::Text* medal = m_medalCount.get()) {
        medal->set_text(base::Format("{0}", rankData->medal));
    }
}

void CompetitionResetUIControl::Hide() {
    if (engine::GameObject* root = m_mainRoot.get()) {
        root->SetActive(false);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::CompetitionResetUIControl)
