/*
 * Checks a typed device id against the staging server and, when it signs in, lets the tester
 * switch the game over to it. A check runs Verify, whose outcome sets the flag that OnSave
 * demands; editing the id clears that flag. Save and Reset both go through ResetAsync, which
 * awaits the cloud-save manager's reset and only then runs the end action, storing the record in
 * Save's case and quitting in both. The popup's coroutines may outlive it, so after a wait they
 * test a reference to it before touching its members.
 */
#include "debug/tools/StagingNakamaTestPopup.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "online/client/BaaSManager.h"
#include "online/client/NakamaServer.h"
#include "online/client/NakamaSettings.h"
#include "online/liveops/BEEventControl.h"
#include "online/liveops/BEModeTypeControl.h"
#include "online/save/module/BaaSSaveManager.h"
#include "runtime/base/DateTime.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/gameserver/Client.h"
#include "runtime/gameserver/Session.h"
#include "studio/core/util/MirraLoad.h"

#include <exception>
#include <memory>

namespace debugtools {

StagingNakamaTestPopup* StagingNakamaTestPopup::Create() {
    return studio::MirraLoad::Instantiate<StagingNakamaTestPopup>(kTemplate, nullptr,
                                                                   studio::MirraLoad::TransStayOption::Non);
}

async::Task<bool> StagingNakamaTestPopup::Verify(std::string deviceId,
                                                 std::function<void(const std::string&)> onMessage) {
    // The lambda refers to the coroutine's own copy of onMessage, which lives as long as the
    // frame, so it stays valid across the wait below.
    const auto report = [&onMessage](const std::string& message) {
        if (onMessage) {
            onMessage(message);
        }
    };
    const std::optional<online::NakamaServerEntry> entry = online::NakamaSettings::GetServer(kServerName);
    if (!entry) {
        engine::Debug::LogError("StagingNakamaTestPopup->Verify: no game-server entry named \"staging\"");
        report("check error : no staging server");
        co_return false;
    }
    // The same rule as the game's own client: https, or plain http to a loopback host in a
    // development build.
    if (const std::string refused =
            online::NakamaServer::CheckServerEntry(*entry, fw::BuildSettings::IsDevelopmentBuild());
        !refused.empty()) {
        engine::Debug::LogError("StagingNakamaTestPopup->Verify: can NOT use the \"staging\" entry: " + refused);
        report("check error : " + refused);
        co_return false;
    }
    // A client of its own: the game's signed-in client is left alone.
    auto client = std::make_shared<gameserver::Client>(entry->scheme, entry->host, entry->port, entry->serverKey);
    // A failed sign-in may arrive as an exception or as a null session; both become a message and
    // false, so the caller need not catch a std::exception from the sign-in.
    try {
        async::Task<std::shared_ptr<gameserver::Session>> signIn =
            client->AuthenticateDeviceAsync(std::move(deviceId), std::nullopt, false);
        std::shared_ptr<gameserver::Session> session = co_await signIn;
        if (!session) {
            report("check error : authInfo == null");
            co_return false;
        }
        report("check success");
        co_return true;
    } catch (const std::exception& e) {
        report(std::string("check error : ") + e.what());
        co_return false;
    }
}

void StagingNakamaTestPopup::Awake() {
    // Hidden until a check passes; CheckAsync shows or hides it again with each result.
    if (m_ButtonSave) {
        m_ButtonSave->gameObject()->SetActive(false);
    }
    m_SaveData = studio::StagingNakamaSaveData::Load();
    if (m_LocalID) {
        m_LocalID->set_text(online::BaaSManager::Instance()->AnonymousDeviceId());
    }
    if (m_ButtonCheck) {
        m_ButtonCheck->onClick().AddListener([this] { OnCheck(); });
    }
    if (m_ButtonSave) {
        m_ButtonSave->onClick().AddListener([this] { OnSave(); });
    }
    if (m_ButtonReset) {
        m_ButtonReset->onClick().AddListener([this] { Reset([] { engine::Application::Quit(); }); });
    }
    if (m_ButtonClose) {
        m_ButtonClose->onClick().AddListener([this] { OnClose(); });
    }
    if (m_InputField) {
        // A passed check counts only for the exact text tested. After an edit the save button may
        // still be visible, but OnSave then refuses.
        m_InputField->onValueChanged().AddListener([this](const std::string&) { m_CheckSuccess = false; });
    }
}

void StagingNakamaTestPopup::OnCheck() {
    if (m_InCheck) {
        return;
    }
    CheckAsync();
}

async::Task<void> StagingNakamaTestPopup::CheckAsync() {
    m_InCheck = true;
    if (m_InputField) {
        // Locked until the answer arrives, so the tester cannot edit the id while it is being
        // checked and the result belongs to the text shown.
        m_InputField->set_interactable(false);
    }
    if (m_TipInfo) {
        m_TipInfo->set_text("checking...");
    }
    const engine::Ref<StagingNakamaTestPopup> self(this);
    const engine::Ref<engine::Text> tip = m_TipInfo;
    // Captures the text reference and not the popup, because messages can arrive after the popup
    // is closed.
    std::function<void(const std::string&)> onMessage = [tip](const std::string& message) {
        if (tip) {
            tip->set_text(message);
        }
    };
    async::Task<bool> verify = Verify(m_InputField ? m_InputField->text() : std::string(), onMessage);
    const bool success = co_await verify;
    // Closing is allowed during a check, so the popup may be gone here; its members must not be
    // written then.
    if (!self) {
        co_return;
    }
    m_CheckSuccess = success;
    if (m_ButtonSave) {
        m_ButtonSave->gameObject()->SetActive(success);
    }
    if (m_InputField) {
        m_InputField->set_interactable(true);
    }
    m_InCheck = false;
}

void StagingNakamaTestPopup::OnSave() {
    // Read before the reset and written back after it, so the mode in force at the press is the
    // one stored, whatever the reset changes.
    const online::BEModeType mode = online::BEEventControl::ModeType();
    if (!m_CheckSuccess) {
        if (m_TipInfo) {
            m_TipInfo->set_text("save failed - need check first");
        }
        return;
    }
    if (m_TipInfo) {
        m_TipInfo->set_text("save success- " + base::DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss"));
    }
    // A copy of the record goes into the end action, which therefore needs nothing from the popup
    // once the reset is done.
    studio::StagingNakamaSaveData record = m_SaveData;
    record.stagingDeviceId = m_InputField ? m_InputField->text() : std::string();
    Reset([record, mode] {
        studio::StagingNakamaSaveData::Save(record);
        online::BEModeTypeControl::SaveBEModeType(mode);
        engine::Application::Quit();
    });
}

void StagingNakamaTestPopup::OnClose() {
    if (m_InReset) {
        return;
    }
    engine::Object::Destroy(gameObject());
}

void StagingNakamaTestPopup::Reset(std::function<void()> endAction) {
    ResetAsync(std::move(endAction));
}

async::Task<void> StagingNakamaTestPopup::ResetAsync(std::function<void()> endAction) {
    // Set before the first wait so that OnClose refuses from here on. The failure paths clear it;
    // after a successful reset it stays set, since both end actions quit the game.
    m_InReset = true;
    online::BaaSSaveManager* manager = online::BaaSSaveManager::Instance();
    if (manager == nullptr) {
        // Without the cloud-save manager the game cannot be reset; nothing is stored or quit.
        engine::Debug::LogError("StagingNakamaTestPopup->Reset: no cloud-save manager; the game was not reset");
        m_InReset = false;
        co_return;
    }
    const engine::Ref<StagingNakamaTestPopup> self(this);
    try {
        async::Task<void> reset = manager->ResetGameAsync(true);
        co_await reset;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("StagingNakamaTestPopup->Reset: the reset failed: ") + e.what());
        if (self) {
            m_InReset = false;
        }
        co_return;
    }
    // Reached only when the reset finished without an exception, so a failed reset neither stores
    // the id nor quits. It also runs if the popup has gone meanwhile.
    if (endAction) {
        endAction();
    }
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::StagingNakamaTestPopup)

HF_TEMPLATE("StagingNakamaTestPopup", [] {
    auto* root = engine::GameObject::Create("StagingNakamaTestPopup");
    auto* popup = root->AddComponent<debugtools::StagingNakamaTestPopup>();
    const auto child = [root](const char* name) { return engine::GameObject::Create(name, root->transform()); };
    // A clone takes over these references through the copy constructor, which leaves the check and
    // reset flags at false.
    popup->m_LocalID = child("LocalID")->AddComponent<engine::Text>();
    popup->m_InputField = child("InputField")->AddComponent<engine::InputField>();
    popup->m_ButtonCheck = child("ButtonCheck")->AddComponent<engine::Button>();
    popup->m_ButtonSave = child("ButtonSave")->AddComponent<engine::Button>();
    popup->m_ButtonReset = child("ButtonReset")->AddComponent<engine::Button>();
    popup->m_ButtonClose = child("ButtonClose")->AddComponent<engine::Button>();
    popup->m_TipInfo = child("TipInfo")->AddComponent<engine::Text>();
    return root;
})
