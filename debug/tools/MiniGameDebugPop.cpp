#include "debug/tools/MiniGameDebugPop.h"

#include "game/competition/DressageMiniGameData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/ui/RoleData.h"
#include "runtime/base/Format.h"
#include "runtime/base/Number.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/modules/MirraRoot.h"

HF_REGISTER_COMPONENT(debugtools::MiniGameSimulartorPop)
HF_REGISTER_COMPONENT(debugtools::MiniGameDebugPop)

namespace debugtools {

namespace {

void MiniGameDebugPopSet(const engine::Ref<engine::Text>& label, const std::string& value) {
    if (label) {
        label->set_text(value);
    }
}

std::string MiniGameDebugPopTriple(const std::vector<float>& values) {
    return base::Format("{0},  {1},  {2}", base::ToInvariant(values[0]), base::ToInvariant(values[1]),
                        base::ToInvariant(values[2]));
}

std::string MiniGameDebugPopClothes(const game::RoleData* role) {
    std::string shown;
    if (role != nullptr) {
        for (const std::string& item : role->curCloths) {
            shown += item + ",   ";
        }
    }
    return shown;
}

std::shared_ptr<game::GameRecordStateModel> MiniGameDebugPopRecord() {
    return studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
}

} // namespace

MiniGameSimulartorPop::MiniGameSimulartorPop(const MiniGameSimulartorPop& other)
    : game::ComPopupBase(other), dressageMiniGameData(other.dressageMiniGameData), text_1(other.text_1),
      text_2(other.text_2), text_3(other.text_3), text_4(other.text_4), text_5(other.text_5), text_6(other.text_6),
      text_7(other.text_7), text_8(other.text_8), text_9(other.text_9), text_10(other.text_10), text(other.text) {}

void MiniGameSimulartorPop::Start() {
    game::ComPopupBase::Start();
    engine::Time::set_timeScale(0.0f);
    InitData();
}

const std::vector<int>& MiniGameSimulartorPop::ShownOpponentClicks() const {
    return dressageMiniGameData->OpponentClickRandomValueList;
}

void MiniGameSimulartorPop::InitData() {
    if (!dressageMiniGameData) {
        dressageMiniGameData = studio::MirraRoot::TryGetInstance<game::DressageMiniGameData>();
    }
    if (!dressageMiniGameData) {
        return;
    }
    const game::DressageMiniGameData& d = *dressageMiniGameData;
    if (d.StyleType == static_cast<int>(game::UserDUStyleType::AtLastOnePremiunItem)) {
        MiniGameDebugPopSet(text_1, "AtLastOnePremiunItem");
    } else if (d.StyleType == static_cast<int>(game::UserDUStyleType::OnlyRegularItems)) {
        MiniGameDebugPopSet(text_1, "OnlyRegularItems");
    }
    MiniGameDebugPopSet(text_2, base::ToInvariant(d.OpponentDUStyleValueType));
    MiniGameDebugPopSet(text_3, base::ToInvariant(d.OpponentDUStylePointRandomValue));
    MiniGameDebugPopSet(text_4, base::ToInvariant(d.PlayerDUStylePoint));
    MiniGameDebugPopSet(text_5, base::ToInvariant(d.OpponentDUStylePoint));
    MiniGameDebugPopSet(text_6, base::ToInvariant(d.playerCompetitionScoreRandomValue));
    MiniGameDebugPopSet(text_7, base::ToInvariant(d.opponentCompetitionScoreRandomValue));
    // Three draws are expected; fewer show what there is.
    const std::vector<int>& clicks = ShownOpponentClicks();
    std::string shownClicks;
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0) {
            shownClicks += ",  ";
        }
        shownClicks += i < clicks.size() ? base::ToInvariant(clicks[i]) : std::string();
    }
    MiniGameDebugPopSet(text_10, shownClicks);
    if (d.PlayerResultValueList.size() >= 3) {
        MiniGameDebugPopSet(text_8, MiniGameDebugPopTriple(d.PlayerResultValueList));
        if (d.OpponentClickValueList.size() >= 3) {
            MiniGameDebugPopSet(text_9, MiniGameDebugPopTriple(d.OpponentClickValueList));
        }
    }
}

void MiniGameSimulartorPop::Count(int value) {
    if (value == -1) {
        ++tCOunt1;
    } else if (value == 0) {
        ++tCount2;
    } else if (value == 1) {
        ++tCount3;
    }
}

void MiniGameSimulartorPop::ShowCounts() {
    MiniGameDebugPopSet(text, "低于: " + base::ToInvariant(tCOunt1) + ",  等于： " + base::ToInvariant(tCount2) +
                                  ",  高于： " + base::ToInvariant(tCount3));
}

void MiniGameSimulartorPop::Btn1Click1() {
    tCOunt1 = tCount2 = tCount3 = 0;
    if (!dressageMiniGameData) {
        return;
    }
    for (int i = 0; i < kSampleCount; ++i) {
        dressageMiniGameData->GetRandomOpponentStyleValueTypeAndLevel();
        Count(dressageMiniGameData->OpponentDUStyleValueType);
    }
    ShowCounts();
}

void MiniGameSimulartorPop::Btn1Click2() {
    tCOunt1 = tCount2 = tCount3 = 0;
    if (!dressageMiniGameData) {
        return;
    }
    for (int i = 0; i < kSampleCount; ++i) {
        dressageMiniGameData->GetOpponentClickValueList();
        for (int value : dressageMiniGameData->OpponentClickRandomValueList) {
            Count(value);
        }
    }
    ShowCounts();
}

void MiniGameSimulartorPop::Btn1Click3() {
    auto record = MiniGameDebugPopRecord();
    MiniGameDebugPopSet(text, MiniGameDebugPopClothes(record && record->girl0() ? &*record->girl0() : nullptr));
}

void MiniGameSimulartorPop::Btn1Click4() {
    auto record = MiniGameDebugPopRecord();
    MiniGameDebugPopSet(text, MiniGameDebugPopClothes(record && record->horse0() ? &*record->horse0() : nullptr));
}

void MiniGameSimulartorPop::Btn1Click5() {
    MiniGameDebugPopSet(text, MiniGameDebugPopClothes(dressageMiniGameData ? &dressageMiniGameData->OpponentRoleData
                                                                            : nullptr));
}

void MiniGameSimulartorPop::Btn1Click6() {
    MiniGameDebugPopSet(text, MiniGameDebugPopClothes(
                                  dressageMiniGameData ? &dressageMiniGameData->OpponentHorseRoleData : nullptr));
}

void MiniGameSimulartorPop::CloseBtnClick() {
    engine::Time::set_timeScale(1.0f);
    game::ComPopupBase::CloseBtnClick();
}

void MiniGameDebugPop::Start() {
    DebugTimeScale = engine::Time::timeScale();
    MiniGameSimulartorPop::Start();
}

const std::vector<int>& MiniGameDebugPop::ShownOpponentClicks() const {
    return dressageMiniGameData->OpponentClickRandomValueListCopy;
}

void MiniGameDebugPop::Btn1Click7() {
    if (dressageMiniGameData) {
        dressageMiniGameData->DebugOpponentScoreChange = -2000;
    }
}

void MiniGameDebugPop::Btn1Click8() {
    if (dressageMiniGameData) {
        dressageMiniGameData->DebugOpponentScoreChange = 2000;
    }
}

void MiniGameDebugPop::Btn1Click9() {
    DebugTimeScale = 5.0f;
}

void MiniGameDebugPop::Btn1Click10() {
    DebugTimeScale = 1.0f;
}

void MiniGameDebugPop::CloseBtnClick() {
    engine::Time::set_timeScale(DebugTimeScale);
    game::ComPopupBase::CloseBtnClick();
}

} // namespace debugtools
