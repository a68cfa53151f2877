#pragma once
// ComABTestDebugPopup: the testers' popup that forces one A/B test into a group from a
// "TestName+GroupName" text typed into its input. Acts only while the global debug switch is on.
// The cover page runs its A/B-test check again when this popup closes. The popup manager owns
// instances.

#include "game/ui/ComPopupBase.h"
#include "studio/core/debug/CommonDebugData.h"

#include <memory>
#include <string>

namespace game {
class GameRecordStateModel;
}

namespace debugtools {

class ComABTestDebugPopup : public game::ComPopupBase {
    HF_COMPONENT(ComABTestDebugPopup, "debugtools::ComABTestDebugPopup")

public:
    static constexpr const char* kPopupName = studio::CommonDebugData::kABTestPopupName;
    static constexpr const char* kNotCombinedError = "注意这里需要是个组合字符串！TestName+GroupName";

    ComABTestDebugPopup() = default;
    ComABTestDebugPopup(const ComABTestDebugPopup& other)
        : game::ComPopupBase(other), gameRecordStateModel(other.gameRecordStateModel) {}

    // Injected.
    std::shared_ptr<game::GameRecordStateModel> gameRecordStateModel;

    // The template's text input forces on the end of an edit.
    void Start() override;

    // "TestName+GroupName": the named test is forced into the group (state "Excluded"). Forcing
    // "dummyABIOS" reloads the design tables and rebuilds the goods inventory. A text without "+" is
    // a logged error; a text with fewer than two parts, or the global switch off, does nothing.
    void DebugABTest(const std::string& text);
};

} // namespace debugtools
