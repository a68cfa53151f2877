/*
 * Lets the player edit, draw at random and save the name of the current role, girl or horse. Start
 * picks the role, fills the input and collects the names to draw from; OnValueChanged then tracks
 * whether the input is empty, and ClickChildBtn directs each button. SaveName cleans the text,
 * marks the name as chosen, passes it on by a route that depends on the role, saves a snapshot and
 * closes. The role type fixed in Start also selects the record key and the route.
 */
#include "game/progress/profile/ProfileChangeNamePopup.h"

#include "game/core/CsvParser2.h"
#include "game/core/GameGLDDefine.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/RoleNameText.h"
#include "online/contest/game/FCPlayerDataControl.h"
#include "online/save/BaaSSaveBridge.h"
#include "online/save/GameGLDtoCDP.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

namespace {

constexpr engine::Color kChosenColour{121.0f / 255.0f, 104.0f / 255.0f, 93.0f / 255.0f, 1.0f};
constexpr engine::Color kPlaceholderColour{161.0f / 255.0f, 161.0f / 255.0f, 161.0f / 255.0f, 1.0f};

} // namespace

std::string ProfileChangeNamePopup::CleanName(std::string_view text) { return RoleNameText::Clean(text); }

// Every type but Girl_0 gives the horse key. The same key is read in Start for the text colour and
// written in SaveName, so the two must agree.
std::string ProfileChangeNamePopup::NameChangeKey(RoleType type) {
    return type == RoleType::Girl_0 ? "nameChange_Girl_0" : "nameChange_Horse_0";
}

void ProfileChangeNamePopup::Start() {
    ComPopupBase::Start();
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    // Without global data the popup falls back to the girl.
    const bool horse = global != nullptr && global->curRoleType != RoleType::Girl_0;
    if (record) {
        const auto& stored = horse ? record->horse0() : record->girl0();
        if (stored) {
            curRoleData = *stored;
        }
    }
    // Set after the copy, so that the role type is one of these two whatever the stored record
    // held.
    curRoleData.roleType = horse ? RoleType::Horse_0 : RoleType::Girl_0;
    m_DDNAPopupName = horse ? "Change_horse_name" : "Change_girl_name";

    if (engine::InputField* input = m_InputField.get()) {
        input->set_text(global ? global->curHorseName : curRoleData.name);
        // The listener may be called after the popup is gone, so it goes through a Ref instead of
        // a bare this.
        engine::Ref<ProfileChangeNamePopup> self(this);
        input->onValueChanged().AddListener([self](const std::string& text) {
            if (ProfileChangeNamePopup* popup = self.get()) {
                popup->OnValueChanged(text);
            }
        });
        if (engine::Text* shown = input->textComponent()) {
            // The stored mark tells a name the player has saved from one merely filled in, which
            // is shown in the placeholder colour.
            const bool chosen = record && record->GetBool(NameChangeKey(curRoleData.roleType));
            shown->set_color(chosen ? kChosenColour : kPlaceholderColour);
        }
        // The text was set before the listener was added, so OnValueChanged did not see it and the
        // flag has to be read from the input here.
        onValueEmpty = input->text().empty();
    }

    // Girl names come from column 3, those of a male horse from column 1 and of any other horse
    // from column 2. This needs the stored role data, so it follows the copy above.
    const std::size_t column = !horse ? 3 : curRoleData.male ? 1 : 2;
    auto* asset = engine::Resources::Load<engine::TextAsset>(GameGLDDefine::GetGLDResourcePath(kNamesTable));
    if (asset == nullptr) {
        engine::Debug::LogError("ProfileChangeNamePopup->Start: no RoleNames table; no names to draw");
        return;
    }
    const GLDRows rows = CsvParser2::Parse(asset->text());
    // Starts at 1 to pass over the first row. The size test comes before the cell is read: a row
    // of two cells can serve column 1 but not 2 or 3.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (rows[r].size() > column && !rows[r][column].empty()) {
            randomNames.push_back(rows[r][column]);
        }
    }
}

void ProfileChangeNamePopup::OnValueChanged(const std::string& text) {
    onValueEmpty = text.empty();
    // Any typed text counts as the player's own and takes the chosen colour. Emptying the input
    // only hides the button and leaves the colour alone.
    if (!onValueEmpty) {
        if (engine::InputField* input = m_InputField.get(); input && input->textComponent()) {
            input->textComponent()->set_color(kChosenColour);
        }
    }
    if (engine::GameObject* button = m_ButtonImage.get()) {
        button->SetActive(!onValueEmpty);
    }
}

void ProfileChangeNamePopup::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == "saveBtn") {
        SaveName();
    } else if (buttonName == "randomBtn") {
        DrawRandomName();
    } else {
        // Any other button name closes the popup without saving.
        CloseBtnClick();
    }
}

void ProfileChangeNamePopup::DrawRandomName() {
    engine::InputField* input = m_InputField.get();
    if (input == nullptr || randomNames.empty()) {
        return; // nothing to draw from: the input stays as it is
    }
    // Drawing among the other names ends at once, also when the only name is the current one.
    std::vector<const std::string*> others;
    // Collects pointers into randomNames, which stays unchanged during the draw. A name listed
    // twice is collected twice and is drawn more often: with A, B, B, C and A in the input, B has
    // two chances in three.
    for (const std::string& name : randomNames) {
        if (name != input->text()) {
            others.push_back(&name);
        }
    }
    if (others.empty()) {
        return;
    }
    input->set_text(*others[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(others.size())))]);
}

void ProfileChangeNamePopup::SaveName() {
    engine::InputField* input = m_InputField.get();
    if (onValueEmpty || input == nullptr) {
        return;
    }
    // Cleaning can empty a text that was not empty, for instance one made up of disallowed
    // characters, hence the second test below.
    const std::string name = CleanName(input->text());
    if (name.empty()) {
        engine::Debug::LogWarning("ProfileChangeNamePopup->SaveName: the name holds no allowed character");
        return;
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    // Checked before anything is written or sent; like the earlier returns, it leaves the popup
    // open with the text in place.
    if (!record) {
        engine::Debug::LogError("ProfileChangeNamePopup->SaveName: no game record; the name stays");
        return;
    }
    // Makes the next opening show this role's name in the chosen colour.
    record->SetData(NameChangeKey(curRoleData.roleType), true);
    // A horse's name is announced through the event and followed by an upload of the role data;
    // the girl's name goes out as the display name.
    if (curRoleData.roleType != RoleType::Girl_0) {
        if (auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>()) {
            global->nameChangedEvent.Invoke(name);
        }
        online::FCPlayerDataControl::UploadProfileRoleData();
    } else {
        online::BaaSSaveBridge::UpdateRoleDisplayName(name);
    }
    // Other devices of the player get the new name with the next cloud snapshot.
    if (online::GameGLDtoCDP* snapshot = online::GameGLDtoCDP::Instance()) {
        snapshot->SaveData();
    }
    // Set before closing, so the result is already in place when the close begins.
    m_DDNAPopupResult = analytics::DDNAPopupResult::OK;
    CloseBtnClick();
}

} // namespace game

HF_REGISTER_COMPONENT(game::ProfileChangeNamePopup)
