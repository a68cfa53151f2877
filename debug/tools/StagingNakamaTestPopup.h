#pragma once
// StagingNakamaTestPopup: a tester's sign-in to the staging game server as an existing staging
// account. Check signs in with the typed device id on the "staging" server entry only (a client of
// its own, never creating an account); Save, after a passed check, resets the local game, stores the
// id (StagingNakamaSaveData) and quits, so that the next start signs in there with it. The typed id
// is never logged. Owned by the engine; made from its template by Create, destroyed by Close.

#include "runtime/async/Task.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/StagingNakamaSaveData.h"

#include <functional>
#include <string>

namespace debugtools {

class StagingNakamaTestPopup : public engine::MonoBehaviour {
    HF_COMPONENT(StagingNakamaTestPopup, "debugtools::StagingNakamaTestPopup")
public:
    static constexpr const char* kTemplate = "StagingNakamaTestPopup";
    static constexpr const char* kServerName = "staging";

    StagingNakamaTestPopup() = default;
    StagingNakamaTestPopup(const StagingNakamaTestPopup& other)
        : engine::MonoBehaviour(other), m_LocalID(other.m_LocalID), m_InputField(other.m_InputField),
          m_ButtonCheck(other.m_ButtonCheck), m_ButtonSave(other.m_ButtonSave),
          m_ButtonReset(other.m_ButtonReset), m_ButtonClose(other.m_ButtonClose), m_TipInfo(other.m_TipInfo) {}

    engine::Ref<engine::Text> m_LocalID;
    engine::Ref<engine::InputField> m_InputField;
    engine::Ref<engine::Button> m_ButtonCheck;
    engine::Ref<engine::Button> m_ButtonSave;
    engine::Ref<engine::Button> m_ButtonReset;
    engine::Ref<engine::Button> m_ButtonClose;
    engine::Ref<engine::Text> m_TipInfo;

    static StagingNakamaTestPopup* Create();
    // Signs in on the "staging" entry with the device id, without creating an account; each
    // progress or result message goes to onMessage.
    static async::Task<bool> Verify(std::string deviceId, std::function<void(const std::string&)> onMessage);

    void Awake() override;

    void OnCheck();
    void OnSave();
    void OnClose();
    // Resets the local game (progress included), then runs the end action.
    void Reset(std::function<void()> endAction);

    bool checkSuccess() const { return m_CheckSuccess; }
    bool inCheck() const { return m_InCheck; }
    bool inReset() const { return m_InReset; }

private:
    async::Task<void> CheckAsync();
    async::Task<void> ResetAsync(std::function<void()> endAction);

    studio::StagingNakamaSaveData m_SaveData;
    bool m_CheckSuccess = false;
    bool m_InCheck = false;
    bool m_InReset = false;
};

} // namespace debugtools
