/*
 * Shows the duel's drawn values on labels while the game stands still, and runs test samples on
 * demand. Start freezes time and fills the labels once through InitData; after that, button keys
 * arrive in ClickChildBtn and lead to a sample, a clothes list, a score bias or a resume speed.
 * The results of samples and clothes lists share the one label "text". Both ways out, the close
 * button and OnDestroy, set the time scale from ResumeScale, which the debug popup overrides. The
 * templates at the end build the child objects whose keys the dispatch matches.
 */
#include "debug/tools/MiniGameDebugPop.h"

#include "game/competition/DressageMiniGameData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/ui/RoleData.h"
#include "runtime/base/Format.h"
#include "runtime/base/Number.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MirraUINormalButton.h"

#include <utility>

HF_REGISTER_COMPONENT(debugtools::MiniGameSimulartorPop)
HF_REGISTER_COMPONENT(debugtools::MiniGameDebugPop)

namespace debugtools {

namespace {

void MiniGameDebugPopSet(const engine::Ref<engine::Text>& label, const std::string& value) {
    if (label) {
        label->set_text(value);
    }
}

// Reads indexes 0 to 2 without a check, so the caller must make sure that the list has at least
// three values.
std::string MiniGameDebugPopTriple(const std::vector<float>& values) {
    return base::Format("{0},  {1},  {2}", base::ToInvariant(values[0]), base::ToInvariant(values[1]),
                        base::ToInvariant(values[2]));
}

// A null role gives an empty string. Each item is followed by the separator, the last one too:
// items "a" and "b" give "a,   b,   ".
std::string MiniGameDebugPopClothes(const game::RoleData* role) {
    std::string shown;
    if (role != nullptr) {
        for (const std::string& item : role->curCloths) {
            shown += item + ",   ";
        }
    }
    return shown;
}

// Looked up anew at each click and possibly null; the callers hold the returned pointer while they
// read the clothes, so the record stays alive that long.
std::shared_ptr<game::GameRecordStateModel> MiniGameDebugPopRecord() {
    return studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
}

} // namespace

// The counters and m_Frozen sit in FreshOnCopyFields bases and start over in a clone, so a clone
// doesn't take itself for the popup that froze the game.
MiniGameSimulartorPop::MiniGameSimulartorPop(const MiniGameSimulartorPop&) = default;

void MiniGameSimulartorPop::Start() {
    game::ComPopupBase::Start();
    engine::Time::set_timeScale(0.0f);
    // Tells OnDestroy that the time scale still has to be given back.
    m_Frozen = true;
    InitData();
}

// Dereferences the data unchecked; InitData calls it only after its own null test.
const std::vector<int>& MiniGameSimulartorPop::ShownOpponentClicks() const {
    return dressageMiniGameData->OpponentClickRandomValueList;
}

// Data that was injected is kept; otherwise it is looked up. With neither, the labels keep the
// texts they had.
void MiniGameSimulartorPop::InitData() {
    if (!dressageMiniGameData) {
        dressageMiniGameData = studio::MirraRoot::TryGetInstance<game::DressageMiniGameData>();
    }
    if (!dressageMiniGameData) {
        return;
    }
    const game::DressageMiniGameData& d = *dressageMiniGameData;
    // A style type other than these two leaves text_1 as it was.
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
    // Runs three times whatever the list's size, so the separators stay in place: draws 1 and -1
    // alone give "1,  -1,  ".
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0) {
            shownClicks += ",  ";
        }
        shownClicks += i < clicks.size() ? base::ToInvariant(clicks[i]) : std::string();
    }
    MiniGameDebugPopSet(text_10, shownClicks);
    // The size tests guard the unchecked indexes of the triple. text_9 is filled only when both
    // lists have three values.
    if (d.PlayerResultValueList.size() >= 3) {
        MiniGameDebugPopSet(text_8, MiniGameDebugPopTriple(d.PlayerResultValueList));
        if (d.OpponentClickValueList.size() >= 3) {
            MiniGameDebugPopSet(text_9, MiniGameDebugPopTriple(d.OpponentClickValueList));
        }
    }
}

// Sorts a draw into below (-1), equal (0) or above (1). Another value is not counted, so the three
// counts can add up to less than the number of draws.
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

// The counters restart at each click, so samples don't add up across clicks. Each draw leaves its
// result in OpponentDUStyleValueType, which must be read before the next draw. The labels filled
// by InitData are not refreshed.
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

// Counts each value of the click list after each draw, not one per draw: with three values in the
// list, 10,000 draws give up to 30,000 counts.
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

// Without a record or a girl, the null role clears the label.
void MiniGameSimulartorPop::Btn1Click3() {
    auto record = MiniGameDebugPopRecord();
    MiniGameDebugPopSet(text, MiniGameDebugPopClothes(record && record->girl0() ? &*record->girl0() : nullptr));
}

void MiniGameSimulartorPop::Btn1Click4() {
    auto record = MiniGameDebugPopRecord();
    MiniGameDebugPopSet(text, MiniGameDebugPopClothes(record && record->horse0() ? &*record->horse0() : nullptr));
}

// Reads the opponent's clothes from the duel data, not from the record.
void MiniGameSimulartorPop::Btn1Click5() {
    MiniGameDebugPopSet(text, MiniGameDebugPopClothes(dressageMiniGameData ? &dressageMiniGameData->OpponentRoleData
                                                                            : nullptr));
}

void MiniGameSimulartorPop::Btn1Click6() {
    MiniGameDebugPopSet(text, MiniGameDebugPopClothes(
                                  dressageMiniGameData ? &dressageMiniGameData->OpponentHorseRoleData : nullptr));
}

void MiniGameSimulartorPop::ClickChildBtn(const std::string& buttonName) {
    using Click = void (MiniGameSimulartorPop::*)();
    // Pairs each button key with its handler as a member pointer; a new button of this class needs
    // an entry here as well as one in the template.
    static constexpr std::pair<const char*, Click> kClicks[] = {
        {"btn_1", &MiniGameSimulartorPop::Btn1Click1}, {"btn_2", &MiniGameSimulartorPop::Btn1Click2},
        {"btn_3", &MiniGameSimulartorPop::Btn1Click3}, {"btn_4", &MiniGameSimulartorPop::Btn1Click4},
        {"btn_5", &MiniGameSimulartorPop::Btn1Click5}, {"btn_6", &MiniGameSimulartorPop::Btn1Click6}};
    for (const auto& [key, click] : kClicks) {
        if (buttonName == key) {
            (this->*click)();
            return;
        }
    }
    // Keys that match no entry are left to the popup base.
    game::ComPopupBase::ClickChildBtn(buttonName);
}

void MiniGameSimulartorPop::CloseBtnClick() {
    // Cleared first, so that a later OnDestroy does not set the time scale a second time over
    // whatever the game has chosen since.
    m_Frozen = false;
    engine::Time::set_timeScale(ResumeScale());
    game::ComPopupBase::CloseBtnClick();
}

// Acts only if CloseBtnClick has not run; without this the time scale would stay at 0 after the
// popup is gone.
void MiniGameSimulartorPop::OnDestroy() {
    if (m_Frozen) {
        m_Frozen = false;
        engine::Time::set_timeScale(ResumeScale());
    }
    game::ComPopupBase::OnDestroy();
}

void MiniGameDebugPop::Start() {
    // Must be read before the base Start, which sets the scale to 0; read afterwards, closing
    // would "resume" at 0 and leave the game frozen.
    DebugTimeScale = engine::Time::timeScale();
    MiniGameSimulartorPop::Start();
}

// Shows the Copy list on text_10, not the list that Btn1Click2 draws into and counts.
const std::vector<int>& MiniGameDebugPop::ShownOpponentClicks() const {
    return dressageMiniGameData->OpponentClickRandomValueListCopy;
}

// Assigns the bias and does not add to it: repeated clicks stay at -2000, and of the two bias
// buttons the last one pressed counts.
void MiniGameDebugPop::Btn1Click7() {
    if (dressageMiniGameData && studio::CommonDebugData::IsGodMode()) {
        dressageMiniGameData->DebugOpponentScoreChange = -2000;
    }
}

void MiniGameDebugPop::Btn1Click8() {
    if (dressageMiniGameData && studio::CommonDebugData::IsGodMode()) {
        dressageMiniGameData->DebugOpponentScoreChange = 2000;
    }
}

// Only notes the speed; time stays frozen until the popup closes and ResumeScale hands the value
// over.
void MiniGameDebugPop::Btn1Click9() {
    DebugTimeScale = 5.0f;
}

void MiniGameDebugPop::Btn1Click10() {
    DebugTimeScale = 1.0f;
}

// Takes its own four keys first and passes the rest down, so btn_1 to btn_6 still reach the table
// of the base class.
void MiniGameDebugPop::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == "btn_7") {
        Btn1Click7();
    } else if (buttonName == "btn_8") {
        Btn1Click8();
    } else if (buttonName == "btn_9") {
        Btn1Click9();
    } else if (buttonName == "btn_10") {
        Btn1Click10();
    } else {
        MiniGameSimulartorPop::ClickChildBtn(buttonName);
    }
}


} // namespace debugtools

namespace {

// The key serves as both object name and ButtonKey, and has to match the strings compared in
// ClickChildBtn.
studio::MirraUINormalButton* MiniGameDebugPopButton(engine::GameObject* root, const std::string& key) {
    auto* button = engine::GameObject::Create(key, root->transform())->AddComponent<studio::MirraUINormalButton>();
    button->set_ButtonKey(key);
    return button;
}

// The texts, the six sample and clothes buttons and the close button; the debug popup adds the
// score-bias and speed buttons "btn_7" to "btn_10".
template <class Pop> engine::GameObject* MiniGameDebugPopTemplate(const char* name, int buttons) {
    auto* root = engine::GameObject::Create(name);
    auto* pop = root->AddComponent<Pop>();
    // Pointers to the popup's members let the loop fill them in order: index 0 sets text_1 and
    // names its object "text_1".
    engine::Ref<engine::Text>* labels[] = {&pop->text_1, &pop->text_2, &pop->text_3, &pop->text_4,
                                           &pop->text_5, &pop->text_6, &pop->text_7, &pop->text_8,
                                           &pop->text_9, &pop->text_10};
    for (int i = 0; i < 10; ++i) {
        *labels[i] = engine::GameObject::Create("text_" + std::to_string(i + 1), root->transform())
                         ->AddComponent<engine::Text>();
    }
    pop->text = engine::GameObject::Create("text", root->transform())->AddComponent<engine::Text>();
    engine::Ref<studio::MirraUINormalButton>* fields[] = {&pop->btn_1, &pop->btn_2, &pop->btn_3,
                                                         &pop->btn_4, &pop->btn_5, &pop->btn_6};
    for (int i = 1; i <= buttons; ++i) {
        studio::MirraUINormalButton* button = MiniGameDebugPopButton(root, "btn_" + std::to_string(i));
        // Only six buttons have a member. With 10 buttons, 7 to 10 are created but known by key
        // alone, and the test keeps the index inside the array.
        if (i <= 6) {
            *fields[i - 1] = button;
        }
    }
    auto* close = engine::GameObject::Create("closeBtn", root->transform())->AddComponent<studio::MirraUINormalButton>();
    // The close button is marked by an ID instead of a key, so it needs no entry in the click
    // table.
    close->set_ButtonID(studio::MirraUIButtonID::Popup_Close);
    pop->closeBtn = close;
    return root;
}

} // namespace

// The count is what sets the two templates apart: 10 includes the bias and speed buttons, 6 stops
// at the clothes lists.
HF_TEMPLATE(debugtools::MiniGameDebugPop::kPopupName, [] {
    return MiniGameDebugPopTemplate<debugtools::MiniGameDebugPop>(debugtools::MiniGameDebugPop::kPopupName, 10);
})
HF_TEMPLATE(debugtools::MiniGameSimulartorPop::kPopupName, [] {
    return MiniGameDebugPopTemplate<debugtools::MiniGameSimulartorPop>(debugtools::MiniGameSimulartorPop::kPopupName,
                                                                       6);
})
