/*
 * Declares a screen for trying the game-server client by hand: the controls, their starting values
 * and the handlers behind the buttons. The base class brings the life cycle, with InitUI as the
 * hook for preparing the controls, and the label that takes the output. Handlers have no
 * parameters and return nothing, so their input has to come from the controls and their outcome
 * has to be shown on the screen. For signing in and linking, the choices are gathered into a
 * SignParameters record first.
 */
#pragma once
// BaaSExamplesUI: the main game-server example screen: one control group per area of the client
// (signer registration and log levels, set-up, sign-in with authentication, linking, the account,
// storage objects). Each button calls BaaSExamples and writes what came back into the output
// label; an invalid drop-down caption is reported there and nothing is called. Developer screen;
// nothing in the game opens it.

#include "debug/examples/BaaSExamplesUIBase.h"
#include "online/client/IServerStorageListInfo.h"
#include "online/client/IServerStorageReadInfo.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/Toggle.h"

#include <memory>
#include <string>

namespace debug {

class BaaSExamplesUI : public BaaSExamplesUIBase {
    HF_COMPONENT(BaaSExamplesUI, "debug::BaaSExamplesUI")
public:
    BaaSExamplesUI() = default;
    BaaSExamplesUI(const BaaSExamplesUI& other) = default;

    // Controls may be left unassigned: BaaSExamplesUIBind skips an empty button,
    // BaaSExamplesUIField gives an empty string for a missing field, and InitEnumDropdown returns
    // at once for a null drop-down.
    engine::Ref<engine::Dropdown> signerDropdown;
    engine::Ref<engine::Button> signerButton;
    engine::Ref<engine::Dropdown> filterLogLevelDropdown;
    engine::Ref<engine::Button> filterLogLevelButton;
    engine::Ref<engine::Dropdown> upgradeLogLevelDropdown;
    engine::Ref<engine::Button> upgradeLogLevelButton;
    // InitEnumDropdown finds the option for such a value by comparing names. With the full member
    // list, Facebook comes after None, PersistentAnonymous and DynamicAnonymous, so the drop-down
    // is set to 3, while Verbose gives 0. For a value absent from a shortened list, set_value is
    // not called.
    online::SignMode defaultSignerMode = online::SignMode::Facebook;
    online::LogLevel defaultFilterLogLevel = online::LogLevel::Verbose;
    online::LogLevel defaultUpgradeLogLevel = online::LogLevel::Verbose;

    engine::Ref<engine::InputField> serverNameInputField;
    engine::Ref<engine::Toggle> autoAuthToggle;
    engine::Ref<engine::Button> setupButton;
    engine::Ref<engine::Button> setupAsyncButton;
    std::string defaultServerName = "test";
    bool defaultAutoAuth = true;

    engine::Ref<engine::Dropdown> authSignModeDropdown;
    engine::Ref<engine::Toggle> authSignExplicitlyToggle;
    engine::Ref<engine::Toggle> authSignCreate;
    engine::Ref<engine::Button> authSignButton;
    engine::Ref<engine::Button> authSignAsyncButton;
    engine::Ref<engine::Button> unAuthSignOutButton;

    engine::Ref<engine::Dropdown> linkSignModeDropdown;
    engine::Ref<engine::Toggle> linkSignExplicitlyToggle;
    engine::Ref<engine::Button> linkSignButton;
    engine::Ref<engine::Button> linkSignAsyncButton;
    engine::Ref<engine::Button> unlinkSignOutButton;
    engine::Ref<engine::Button> unlinkSignOutAsyncButton;
    // Signing in and linking have no separate starting values here. Only the sign-in group has a
    // toggle for create.
    online::SignMode defaultSignMode = online::SignMode::Facebook;
    bool defaultExplicitly = true;
    bool defaultCreate = true;

    engine::Ref<engine::InputField> userNameInputField;
    engine::Ref<engine::InputField> displayNameInputField;
    engine::Ref<engine::Button> getAccountButton;
    engine::Ref<engine::Button> getAccountAsyncButton;
    engine::Ref<engine::Button> updateAccountButton;
    engine::Ref<engine::Button> updateAccountAsyncButton;

    engine::Ref<engine::InputField> collectionInputField;
    engine::Ref<engine::InputField> keyInputField;
    engine::Ref<engine::InputField> versionInputField;
    engine::Ref<engine::InputField> cursorInputField;
    engine::Ref<engine::InputField> valueInputField;
    engine::Ref<engine::Button> readButton;
    engine::Ref<engine::Button> readAsyncButton;
    engine::Ref<engine::Button> writeButton;
    engine::Ref<engine::Button> writeAsyncButton;
    engine::Ref<engine::Button> listButton;
    engine::Ref<engine::Button> listAsyncButton;
    engine::Ref<engine::Button> deleteButton;
    engine::Ref<engine::Button> deleteAsyncButton;
    // Version and cursor have no starting value, unlike collection, key and value.
    std::string defaultCollection = "saves";
    std::string defaultKey = "savegame";
    std::string defaultValue = R"({"progress": 10})";

    void InitUI() override;

    void RegisterSignerByUI();
    void SetFilterLogLevelByUI();
    void SetUpgradeLogLevelByUI();
    void SetupByUI();
    void SetupByUIAsync();
    void SignInAndAuthByUI();
    void SignInAndAuthByUIAsync();
    void UnAuthAndSignOutByUI();
    void SignInAndLinkByUI();
    void SignInAndLinkByUIAsync();
    void UnlinkAndSignOutByUI();
    void UnlinkAndSignOutByUIAsync();
    void GetAccountInfoByUI();
    void GetAccountInfoByUIAsync();
    void UpdateAccountInfoByUI();
    void UpdateAccountInfoByUIAsync();
    void ReadDataByUI();
    void ReadDataByUIAsync();
    void WriteDataByUI();
    void WriteDataByUIAsync();
    void ListDataByUI();
    void ListDataByUIAsync();
    void DeleteDataByUI();
    void DeleteDataByUIAsync();

private:
    // A record nobody has filled asks for nothing: mode None and both flags false. Linking has no
    // create toggle, so create stays false there unless code sets it.
    struct SignParameters {
        online::SignMode mode = online::SignMode::None;
        bool explicitly = false;
        bool create = false;
    };
    // The answer must be tested before the parameters are used: BaaSExamplesUITryGetSignMode
    // leaves the mode as it was when the caption is not exactly a member name.
    bool TryGetAuthSignParametersByUI(SignParameters& parameters);
    bool TryGetLinkSignParametersByUI(SignParameters& parameters);
    void SetStorageDataInUI(const std::shared_ptr<online::IServerStorageReadInfo>& info);
    void ListStorageDataInUI(const std::shared_ptr<online::IServerStorageListInfo>& info);
    void OutputHandlerResult(const std::string& handler, const std::string& text);
};

} // namespace debug
