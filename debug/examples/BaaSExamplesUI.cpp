/*
 * Turns button presses on the example screen into calls on BaaSExamples and reports what comes
 * back. Start lets InitUI fill the controls and bind the buttons only when IsAllowed agrees. A
 * handler reads the controls at the moment of the press, starts the operation, and reports under
 * its own name through OutputHandlerResult, at once or when the result arrives. State passes from
 * one press to the next through the input fields: account names, record version and list cursor
 * are copied from results into fields that later presses send.
 */
#include "debug/examples/BaaSExamplesUI.h"

#include "debug/examples/BaaSExamples.h"
#include "debug/examples/BaaSExamplesUIHelpers.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "online/client/NakamaAccountUpdateContent.h"
#include "online/client/NakamaStorageData.h"
#include "online/client/NakamaStorageId.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/debug/CommonDebugData.h"

#include <exception>

HF_REGISTER_COMPONENT(debug::BaaSExamplesUI)

namespace debug {

using online::SignMode;

namespace {

// Turns an empty field into "no value" instead of an empty string: "" gives nullopt, "Bob" gives
// "Bob". A blank name is therefore passed on as not set.
std::optional<std::string> BaaSExamplesUIOptional(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return text;
}

} // namespace

// Returns the text the dropdown shows, which the handlers then parse back into an enum. Without a
// caption label it looks the text up by index: with three options, value 2 gives the last one,
// while -1 or 3 gives an empty string. A null dropdown gives an empty string too.
std::string BaaSExamplesUIBase::Caption(const engine::Dropdown* dropdown) {
    if (!dropdown) return {};
    // A caption label wins even when its text is empty; the option list is consulted only if there
    // is no label.
    if (dropdown->captionText()) return dropdown->captionText()->text();
    const auto& options = dropdown->options();
    const int value = dropdown->value();
    if (value >= 0 && value < static_cast<int>(options.size())) return options[value].text;
    return {};
}

// Both conditions must hold. The build type is tested first, so outside a development build the
// debug switch is not even read.
bool BaaSExamplesUIBase::IsAllowed() {
    return fw::BuildSettings::IsDevelopmentBuild() && studio::CommonDebugData::IsGlobalEnabled();
}

// The check has to come before InitUI: a refused screen is deactivated with its controls unfilled
// and its buttons unbound. The error log is the only trace it leaves, since the result label is
// hidden along with the screen.
void BaaSExamplesUIBase::Start() {
    if (!IsAllowed()) {
        engine::Debug::LogError("BaaSExamplesUIBase->Start: debug is off, the example screen stays hidden");
        gameObject()->SetActive(false);
        return;
    }
    InitUI();
}

// Gives results one shape, so that a line can be matched to its button: handler "SetupByUI" with
// text "result [x]" becomes "BaaSExamplesUI->SetupByUI: result [x]".
void BaaSExamplesUI::OutputHandlerResult(const std::string& handler, const std::string& text) {
    OutputResult("BaaSExamplesUI->" + handler + ": " + text);
}

// Sets starting values and binds the handlers. The values are only defaults, because handlers read
// the controls again on each press. The bound lambdas capture plain this, so they rely on the
// screen being alive when a button is pressed; results that arrive later go through a Ref instead.
void BaaSExamplesUI::InitUI() {
    InitEnumDropdown(signerDropdown.get(), defaultSignerMode);
    InitEnumDropdown(filterLogLevelDropdown.get(), defaultFilterLogLevel);
    InitEnumDropdown(upgradeLogLevelDropdown.get(), defaultUpgradeLogLevel);
    BaaSExamplesUIBind(signerButton, [this] { RegisterSignerByUI(); });
    BaaSExamplesUIBind(filterLogLevelButton, [this] { SetFilterLogLevelByUI(); });
    BaaSExamplesUIBind(upgradeLogLevelButton, [this] { SetUpgradeLogLevelByUI(); });

    BaaSExamplesUISetField(serverNameInputField, defaultServerName);
    if (autoAuthToggle) autoAuthToggle->set_isOn(defaultAutoAuth);
    BaaSExamplesUIBind(setupButton, [this] { SetupByUI(); });
    BaaSExamplesUIBind(setupAsyncButton, [this] { SetupByUIAsync(); });

    InitEnumDropdown(authSignModeDropdown.get(), defaultSignMode);
    if (authSignExplicitlyToggle) authSignExplicitlyToggle->set_isOn(defaultExplicitly);
    if (authSignCreate) authSignCreate->set_isOn(defaultCreate);
    BaaSExamplesUIBind(authSignButton, [this] { SignInAndAuthByUI(); });
    BaaSExamplesUIBind(authSignAsyncButton, [this] { SignInAndAuthByUIAsync(); });
    BaaSExamplesUIBind(unAuthSignOutButton, [this] { UnAuthAndSignOutByUI(); });
    // The link section starts from the same default mode and explicit setting as the sign-in
    // section, but has controls of its own. One identity can thus stay selected for signing in
    // while another is linked to it.
    InitEnumDropdown(linkSignModeDropdown.get(), defaultSignMode);
    if (linkSignExplicitlyToggle) linkSignExplicitlyToggle->set_isOn(defaultExplicitly);
    BaaSExamplesUIBind(linkSignButton, [this] { SignInAndLinkByUI(); });
    BaaSExamplesUIBind(linkSignAsyncButton, [this] { SignInAndLinkByUIAsync(); });
    BaaSExamplesUIBind(unlinkSignOutButton, [this] { UnlinkAndSignOutByUI(); });
    BaaSExamplesUIBind(unlinkSignOutAsyncButton, [this] { UnlinkAndSignOutByUIAsync(); });

    // Both names start empty, so pressing Update before Get or before typing sends content with
    // neither name set.
    BaaSExamplesUISetField(userNameInputField, "");
    BaaSExamplesUISetField(displayNameInputField, "");
    BaaSExamplesUIBind(getAccountButton, [this] { GetAccountInfoByUI(); });
    BaaSExamplesUIBind(getAccountAsyncButton, [this] { GetAccountInfoByUIAsync(); });
    BaaSExamplesUIBind(updateAccountButton, [this] { UpdateAccountInfoByUI(); });
    BaaSExamplesUIBind(updateAccountAsyncButton, [this] { UpdateAccountInfoByUIAsync(); });

    BaaSExamplesUISetField(collectionInputField, defaultCollection);
    BaaSExamplesUISetField(keyInputField, defaultKey);
    BaaSExamplesUISetField(valueInputField, defaultValue);
    // Version and cursor have no default to offer: the version is filled by a read or a list, the
    // cursor by a list. Until then they are sent empty.
    BaaSExamplesUISetField(versionInputField, "");
    BaaSExamplesUISetField(cursorInputField, "");
    BaaSExamplesUIBind(readButton, [this] { ReadDataByUI(); });
    BaaSExamplesUIBind(readAsyncButton, [this] { ReadDataByUIAsync(); });
    BaaSExamplesUIBind(writeButton, [this] { WriteDataByUI(); });
    BaaSExamplesUIBind(writeAsyncButton, [this] { WriteDataByUIAsync(); });
    BaaSExamplesUIBind(listButton, [this] { ListDataByUI(); });
    BaaSExamplesUIBind(listAsyncButton, [this] { ListDataByUIAsync(); });
    BaaSExamplesUIBind(deleteButton, [this] { DeleteDataByUI(); });
    BaaSExamplesUIBind(deleteAsyncButton, [this] { DeleteDataByUIAsync(); });
}

// --- signer and log levels

void BaaSExamplesUI::RegisterSignerByUI() {
    // The caption is kept as text because the refusal message quotes it, which shows what the
    // dropdown held when it could not be parsed.
    const std::string caption = Caption(signerDropdown.get());
    const std::string head = "sign mode [" + caption + "] ";
    auto mode = BaaSExamplesParseEnum<SignMode>(caption);
    if (!mode) {
        OutputHandlerResult("RegisterSignerByUI", head + "is invalid");
        return;
    }
    // A mode can parse and still yield no signer. The two failures read differently: "is invalid"
    // means the caption names no mode, "is NOT supported" means that registering returned null.
    auto signer = BaaSExamples::Instance()->RegisterSignMode(*mode);
    OutputHandlerResult("RegisterSignerByUI",
                        head + (signer ? "registered signer [" + signer->TypeName() + "]" : "is NOT supported"));
}

// The message carries both the raw caption and the name of the parsed level, so a caption that
// parses to an unexpected level shows up in the label. An invalid caption returns before the
// client is touched and leaves its filter as it was.
void BaaSExamplesUI::SetFilterLogLevelByUI() {
    const std::string caption = Caption(filterLogLevelDropdown.get());
    auto level = BaaSExamplesParseEnum<online::LogLevel>(caption);
    const std::string head = "log level [" + caption + "] ";
    if (!level) {
        OutputHandlerResult("SetFilterLogLevelByUI", head + "is invalid");
        return;
    }
    BaaSExamples::Instance()->FilterLogLevel(*level);
    OutputHandlerResult("SetFilterLogLevelByUI", head + "filter log level [" + online::LogLevelName(*level) + "]");
}

// Same steps as the filter handler, but with its own dropdown and UpgradeLogLevel, so the two
// settings are changed independently of each other.
void BaaSExamplesUI::SetUpgradeLogLevelByUI() {
    const std::string caption = Caption(upgradeLogLevelDropdown.get());
    auto level = BaaSExamplesParseEnum<online::LogLevel>(caption);
    const std::string head = "log level [" + caption + "] ";
    if (!level) {
        OutputHandlerResult("SetUpgradeLogLevelByUI", head + "is invalid");
        return;
    }
    BaaSExamples::Instance()->UpgradeLogLevel(*level);
    OutputHandlerResult("SetUpgradeLogLevelByUI", head + "upgrade log level [" + online::LogLevelName(*level) + "]");
}

// --- set-up

void BaaSExamplesUI::SetupByUI() {
    // The result may come after the screen is gone. The Ref then tests false and the report is
    // dropped, while the set-up itself is not cancelled by this code.
    engine::Ref<BaaSExamplesUI> self(this);
    BaaSExamples::Instance()->Setup(BaaSExamplesUIField(serverNameInputField), BaaSExamplesUIToggle(autoAuthToggle),
                                    [self](auto info) {
                                        if (self) self->OutputHandlerResult("SetupByUI", "result [" + BaaSExamplesUIText(info) + "]");
                                    });
}

// Task form of SetupByUI. Its lambda uses self without a test of its own, as do the lambdas of the
// other task forms here, so they depend on BaaSExamplesUIWhenDone, which is handed the screen, to
// run them only while it exists.
void BaaSExamplesUI::SetupByUIAsync() {
    auto task = BaaSExamples::Instance()->SetupAsync(BaaSExamplesUIField(serverNameInputField),
                                                     BaaSExamplesUIToggle(autoAuthToggle));
    engine::Ref<BaaSExamplesUI> self(this);
    BaaSExamplesUIWhenDone(self, task, [self](auto info) {
        self->OutputHandlerResult("SetupByUIAsync", "result [" + BaaSExamplesUIText(info) + "]");
    });
}

// --- sign-in and linking

bool BaaSExamplesUI::TryGetAuthSignParametersByUI(SignParameters& parameters) {
    // The toggles are stored before the mode is tried, so on false the parameters are partly
    // filled and must not be used. The reason is reported through the lambda under this method's
    // name, which is why callers just return without a message.
    parameters.explicitly = BaaSExamplesUIToggle(authSignExplicitlyToggle);
    parameters.create = BaaSExamplesUIToggle(authSignCreate);
    return BaaSExamplesUITryGetSignMode(authSignModeDropdown.get(), parameters.mode, [this](const std::string& text) {
        OutputHandlerResult("TryGetAuthSignParametersByUI", text);
    });
}

// Leaves create at whatever SignParameters starts with: the link section has no such toggle, and
// neither linking nor unlinking takes that argument.
bool BaaSExamplesUI::TryGetLinkSignParametersByUI(SignParameters& parameters) {
    parameters.explicitly = BaaSExamplesUIToggle(linkSignExplicitlyToggle);
    return BaaSExamplesUITryGetSignMode(linkSignModeDropdown.get(), parameters.mode, [this](const std::string& text) {
        OutputHandlerResult("TryGetLinkSignParametersByUI", text);
    });
}

void BaaSExamplesUI::SignInAndAuthByUI() {
    SignParameters p;
    if (!TryGetAuthSignParametersByUI(p)) return;
    // The parameters are captured by value, so the result line names the mode chosen at the press
    // even if the dropdown is changed while the operation runs.
    engine::Ref<BaaSExamplesUI> self(this);
    // The callback stands between explicitly and create, because create is the trailing defaulted
    // parameter of this form. The task form takes create directly as its third argument.
    BaaSExamples::Instance()->SignInAndAuth(
        p.mode, p.explicitly,
        [self, p](auto info) {
            if (self) self->OutputHandlerResult("SignInAndAuthByUI", BaaSExamplesUISignLine(p.mode, p.explicitly, "result auth info", info));
        },
        p.create);
}

void BaaSExamplesUI::SignInAndAuthByUIAsync() {
    SignParameters p;
    if (!TryGetAuthSignParametersByUI(p)) return;
    engine::Ref<BaaSExamplesUI> self(this);
    auto task = BaaSExamples::Instance()->SignInAndAuthAsync(p.mode, p.explicitly, p.create);
    BaaSExamplesUIWhenDone(self, task, [self, p](auto info) {
        self->OutputHandlerResult("SignInAndAuthByUIAsync", BaaSExamplesUISignLine(p.mode, p.explicitly, "result auth info", info));
    });
}

// Takes its mode from the sign-in section; the two toggles are read along with it but play no
// part.
void BaaSExamplesUI::UnAuthAndSignOutByUI() {
    SignParameters p;
    if (!TryGetAuthSignParametersByUI(p)) return;
    // This call returns nothing and has no callback, so the line below says which mode was asked
    // to sign out, not how that ended.
    BaaSExamples::Instance()->UnAuthAndSignOut(p.mode);
    OutputHandlerResult("UnAuthAndSignOutByUI", "sign out: " + online::SignModeName(p.mode));
}

// Follows the steps of the sign-in handler, but reads the link section's controls and reports link
// info.
void BaaSExamplesUI::SignInAndLinkByUI() {
    SignParameters p;
    if (!TryGetLinkSignParametersByUI(p)) return;
    engine::Ref<BaaSExamplesUI> self(this);
    BaaSExamples::Instance()->SignInAndLink(p.mode, p.explicitly, [self, p](auto info) {
        if (self) self->OutputHandlerResult("SignInAndLinkByUI", BaaSExamplesUISignLine(p.mode, p.explicitly, "result link info", info));
    });
}

void BaaSExamplesUI::SignInAndLinkByUIAsync() {
    SignParameters p;
    if (!TryGetLinkSignParametersByUI(p)) return;
    engine::Ref<BaaSExamplesUI> self(this);
    auto task = BaaSExamples::Instance()->SignInAndLinkAsync(p.mode, p.explicitly);
    BaaSExamplesUIWhenDone(self, task, [self, p](auto info) {
        self->OutputHandlerResult("SignInAndLinkByUIAsync", BaaSExamplesUISignLine(p.mode, p.explicitly, "result link info", info));
    });
}

// Shares the dropdown and toggle of the link buttons, so linking and then unlinking the same
// identity needs no change to the controls.
void BaaSExamplesUI::UnlinkAndSignOutByUI() {
    SignParameters p;
    if (!TryGetLinkSignParametersByUI(p)) return;
    engine::Ref<BaaSExamplesUI> self(this);
    BaaSExamples::Instance()->UnlinkAndSignOut(p.mode, p.explicitly, [self, p](auto info) {
        if (self) self->OutputHandlerResult("UnlinkAndSignOutByUI", BaaSExamplesUISignLine(p.mode, p.explicitly, "result unlink info", info));
    });
}

void BaaSExamplesUI::UnlinkAndSignOutByUIAsync() {
    SignParameters p;
    if (!TryGetLinkSignParametersByUI(p)) return;
    engine::Ref<BaaSExamplesUI> self(this);
    auto task = BaaSExamples::Instance()->UnlinkAndSignOutAsync(p.mode, p.explicitly);
    BaaSExamplesUIWhenDone(self, task, [self, p](auto info) {
        self->OutputHandlerResult("UnlinkAndSignOutByUIAsync", BaaSExamplesUISignLine(p.mode, p.explicitly, "result unlink info", info));
    });
}

// --- account

namespace {
// The two names are independent: an empty user name with display name "Bob" gives content where
// only the display name is set.
std::shared_ptr<online::IServerAccountUpdateContent> BaaSExamplesUIUpdateContent(const std::string& userName,
                                                                                 const std::string& displayName) {
    auto content = std::make_shared<online::NakamaAccountUpdateContent>();
    content->set_UserName(BaaSExamplesUIOptional(userName));
    content->set_DisplayName(BaaSExamplesUIOptional(displayName));
    return content;
}
} // namespace

void BaaSExamplesUI::GetAccountInfoByUI() {
    engine::Ref<BaaSExamplesUI> self(this);
    BaaSExamples::Instance()->GetAccountInfo([self](auto info) {
        if (!self) return;
        // Without an account the fields keep their text, so a failed request does not wipe names
        // typed for an update. With one, both fields are overwritten, including anything typed
        // while waiting. The result is reported in either case.
        if (info) {
            BaaSExamplesUISetField(self->userNameInputField, info->UserName());
            BaaSExamplesUISetField(self->displayNameInputField, info->DisplayName());
        }
        self->OutputHandlerResult("GetAccountInfoByUI", "result: " + BaaSExamplesUIText(info));
    });
}

void BaaSExamplesUI::GetAccountInfoByUIAsync() {
    engine::Ref<BaaSExamplesUI> self(this);
    auto task = BaaSExamples::Instance()->GetAccountInfoAsync();
    BaaSExamplesUIWhenDone(self, task, [self](auto info) {
        if (info) {
            BaaSExamplesUISetField(self->userNameInputField, info->UserName());
            BaaSExamplesUISetField(self->displayNameInputField, info->DisplayName());
        }
        self->OutputHandlerResult("GetAccountInfoByUIAsync", "result: " + BaaSExamplesUIText(info));
    });
}

// Sends whatever both fields hold. After a Get they contain the account's current names, so
// editing only one still sends the other back as well. The answer is only reported; the fields are
// not refreshed from it.
void BaaSExamplesUI::UpdateAccountInfoByUI() {
    engine::Ref<BaaSExamplesUI> self(this);
    auto content = BaaSExamplesUIUpdateContent(BaaSExamplesUIField(userNameInputField), BaaSExamplesUIField(displayNameInputField));
    BaaSExamples::Instance()->UpdateAccountInfo(content, [self](auto info) {
        if (self) self->OutputHandlerResult("UpdateAccountInfoByUI", "result: " + BaaSExamplesUIText(info));
    });
}

void BaaSExamplesUI::UpdateAccountInfoByUIAsync() {
    engine::Ref<BaaSExamplesUI> self(this);
    auto content = BaaSExamplesUIUpdateContent(BaaSExamplesUIField(userNameInputField), BaaSExamplesUIField(displayNameInputField));
    auto task = BaaSExamples::Instance()->UpdateAccountInfoAsync(content);
    BaaSExamplesUIWhenDone(self, task, [self](auto info) {
        self->OutputHandlerResult("UpdateAccountInfoByUIAsync", "result: " + BaaSExamplesUIText(info));
    });
}

// --- storage

void BaaSExamplesUI::SetStorageDataInUI(const std::shared_ptr<online::IServerStorageReadInfo>& info) {
    // An exception thrown while reading the record is logged here and goes no further, so the
    // calling handler still reaches its own report. Fields set before the throw keep their new
    // text.
    try {
        // The order of the tests matters: front() may be called only on a list known to exist and
        // not be empty. If one of them fails, the fields stay as they are.
        if (!info || !info->Datas() || info->Datas()->empty() || !info->Datas()->front()) return;
        const auto& first = *info->Datas()->front();
        BaaSExamplesUISetField(collectionInputField, first.Collection());
        BaaSExamplesUISetField(keyInputField, first.Key());
        // Because the version lands in its field, a Write pressed after a Read sends the version
        // that was read, unless the field is edited in between.
        BaaSExamplesUISetField(versionInputField, first.Version());
        BaaSExamplesUISetField(valueInputField, first.Value());
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("BaaSExamplesUI->SetStorageDataInUI: ") + error.what());
    }
}

// A list result is also a read result, so the same code shows it. Of ten listed records only the
// first reaches the fields; the others appear at most in the result text.
void BaaSExamplesUI::ListStorageDataInUI(const std::shared_ptr<online::IServerStorageListInfo>& info) {
    SetStorageDataInUI(info);
}

namespace {
// Names a record by collection and key alone. Read and Delete use it, so the version and value
// fields have no influence on them.
std::shared_ptr<online::IServerStorageId> BaaSExamplesUIStorageId(const std::string& collection, const std::string& key) {
    return std::make_shared<online::NakamaStorageId>(collection, key);
}
std::shared_ptr<online::IServerStorageData> BaaSExamplesUIStorageData(const std::string& collection, const std::string& key,
                                                                      const std::string& value, const std::string& version) {
    auto data = std::make_shared<online::NakamaStorageData>(collection, key, value, version);
    // The screen has no controls for permissions, so both write handlers send these same fixed
    // values, whatever the stored record had before.
    data->permissionRead = 1;
    data->permissionWrite = 1;
    return data;
}
} // namespace

void BaaSExamplesUI::ReadDataByUI() {
    engine::Ref<BaaSExamplesUI> self(this);
    BaaSExamples::Instance()->ReadData(
        BaaSExamplesUIStorageId(BaaSExamplesUIField(collectionInputField), BaaSExamplesUIField(keyInputField)), [self](auto info) {
            if (!self) return;
            // Fields are filled before the report. After a null or empty result they still show
            // the collection and key that were asked for, next to the earlier value and version.
            self->SetStorageDataInUI(info);
            self->OutputHandlerResult("ReadDataByUI", "result: " + BaaSExamplesUIText(info));
        });
}

void BaaSExamplesUI::ReadDataByUIAsync() {
    engine::Ref<BaaSExamplesUI> self(this);
    auto task = BaaSExamples::Instance()->ReadDataAsync(
        BaaSExamplesUIStorageId(BaaSExamplesUIField(collectionInputField), BaaSExamplesUIField(keyInputField)));
    BaaSExamplesUIWhenDone(self, task, [self](auto info) {
        self->SetStorageDataInUI(info);
        self->OutputHandlerResult("ReadDataByUIAsync", "result: " + BaaSExamplesUIText(info));
    });
}

// The version field is sent as it stands, empty included. The answer is not copied back into the
// fields; press Read to bring the stored version into them.
void BaaSExamplesUI::WriteDataByUI() {
    engine::Ref<BaaSExamplesUI> self(this);
    BaaSExamples::Instance()->WriteData(
        BaaSExamplesUIStorageData(BaaSExamplesUIField(collectionInputField), BaaSExamplesUIField(keyInputField),
                                  BaaSExamplesUIField(valueInputField), BaaSExamplesUIField(versionInputField)),
        [self](auto info) {
            if (self) self->OutputHandlerResult("WriteDataByUI", "result: " + BaaSExamplesUIText(info));
        });
}

void BaaSExamplesUI::WriteDataByUIAsync() {
    engine::Ref<BaaSExamplesUI> self(this);
    auto task = BaaSExamples::Instance()->WriteDataAsync(
        BaaSExamplesUIStorageData(BaaSExamplesUIField(collectionInputField), BaaSExamplesUIField(keyInputField),
                                  BaaSExamplesUIField(valueInputField), BaaSExamplesUIField(versionInputField)));
    BaaSExamplesUIWhenDone(self, task, [self](auto info) {
        self->OutputHandlerResult("WriteDataByUIAsync", "result: " + BaaSExamplesUIText(info));
    });
}

// Pages through a collection ten records at a time by way of the cursor field. The first press
// sends it empty; if the answer carries cursor "c1", the field then holds "c1" and the next press
// sends that. The cursor is not reset when the collection is edited, so clear it by hand before
// listing another one.
void BaaSExamplesUI::ListDataByUI() {
    engine::Ref<BaaSExamplesUI> self(this);
    BaaSExamples::Instance()->ListData(
        BaaSExamplesUIField(collectionInputField), 10,
        [self](auto info) {
            if (!self) return;
            // A null result empties the cursor, so the next press lists without one instead of
            // repeating the old position.
            BaaSExamplesUISetField(self->cursorInputField, info ? info->Cursor() : std::string());
            self->ListStorageDataInUI(info);
            self->OutputHandlerResult("ListDataByUI", "result: " + BaaSExamplesUIText(info));
        },
        BaaSExamplesUIField(cursorInputField));
}

// Task form with the same page size and cursor handling; since both forms share the cursor field,
// their buttons can be mixed while paging.
void BaaSExamplesUI::ListDataByUIAsync() {
    engine::Ref<BaaSExamplesUI> self(this);
    auto task = BaaSExamples::Instance()->ListDataAsync(BaaSExamplesUIField(collectionInputField), 10,
                                                        BaaSExamplesUIField(cursorInputField));
    BaaSExamplesUIWhenDone(self, task, [self](auto info) {
        BaaSExamplesUISetField(self->cursorInputField, info ? info->Cursor() : std::string());
        self->ListStorageDataInUI(info);
        self->OutputHandlerResult("ListDataByUIAsync", "result: " + BaaSExamplesUIText(info));
    });
}

// Deletes the record named by the collection and key fields at the press. The fields keep their
// content afterwards, so the value is still at hand for a new Write.
void BaaSExamplesUI::DeleteDataByUI() {
    engine::Ref<BaaSExamplesUI> self(this);
    BaaSExamples::Instance()->DeleteData(
        BaaSExamplesUIStorageId(BaaSExamplesUIField(collectionInputField), BaaSExamplesUIField(keyInputField)), [self](auto info) {
            if (self) self->OutputHandlerResult("DeleteDataByUI", "result: " + BaaSExamplesUIText(info));
        });
}

void BaaSExamplesUI::DeleteDataByUIAsync() {
    engine::Ref<BaaSExamplesUI> self(this);
    auto task = BaaSExamples::Instance()->DeleteDataAsync(
        BaaSExamplesUIStorageId(BaaSExamplesUIField(collectionInputField), BaaSExamplesUIField(keyInputField)));
    // Only the result text is shown here, since a delete result has no record to put into the
    // fields.
    BaaSExamplesUIWhenDone(self, task, [self](auto info) {
        self->OutputHandlerResult("DeleteDataByUIAsync", "result: " + BaaSExamplesUIText(info));
    });
}

} // namespace debug
