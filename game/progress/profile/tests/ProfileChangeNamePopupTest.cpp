// Renaming the rider and the horse: names are cleaned before they are stored or sent, the random
// draw never repeats the current name and ends on short lists, and a saved girl name reaches the
// record, the profile and the server's display name.
#include "game/progress/profile/ProfileChangeNamePopup.h"

#include "game/core/GameGlobalData.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/tests/PopupTestSupport.h"
#include "online/contest/game/FCPlayerDataControl.h"
#include "online/save/BaaSSaveBridge.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/sdk/NativeSdk.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace profiletest {

using game::ProfileChangeNamePopup;
using game::RoleType;

// Drives the rename popup through its real input field and buttons, from the raw text to what is
// stored and sent. The fixture binds one shared GameGlobalData, registers a hand-built popup
// template and writes a small name table per test; Open then puts the role and current name into
// the global data before the popup is shown. Assertions read the text field, the event listeners,
// the recorded SDK calls and a record model rebuilt by NextStart. The cleaning table below needs
// none of that, since CleanName is static.
TEST(ProfileNameCleaning, NamesKeepLettersDigitsSpacesAndALittlePunctuation) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    // Markup loses its symbols but keeps its letters, so "<b>" becomes "b". Runs of spaces shrink
    // to one and the ends are trimmed, while tabs and newlines vanish without leaving a space. The
    // limit is twenty characters, not bytes: the alphabet stops at T, and twenty é, forty bytes in
    // UTF-8, still fit. A lone lead byte such as \xC3 is dropped, so a broken sequence is not
    // stored.
    const std::vector<Case> cases = {
        {"  Star   Dancer ", "Star Dancer"},
        {"<color=red>Bo</color>", "colorredBocolor"},
        {"<b>", "b"},
        {"Zoë O'Neil-Smith_2.", "Zoë O'Neil-Smith_2."},
        {"Tab\tand\nline", "Tabandline"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRST"},
        {"ééééééééééééééééééééééé", "éééééééééééééééééééé"},
        {"a\xC3", "a"},
        {"   ", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProfileChangeNamePopup::CleanName(c.typed), c.stored) << c.typed;
    }
}

class ProfileChangeNamePopupTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The record must be bound before a popup opens, because the tests and the popup work on
        // the same singleton.
        NextStart();
        global_ = studio::MirraGlobalData::Create<game::GameGlobalData>();
        binder().Bind<game::GameGlobalData>().ToValue(global_);
        // The factory builds the smallest tree the popup needs. The text component is attached to
        // the input field, and both popup references are set, before the root is handed back.
        engine::Templates::Register(ProfileChangeNamePopup::kTemplatePath, [] {
            auto* root = engine::GameObject::Create("ProfileChangeNamePopup");
            auto* popup = root->AddComponent<ProfileChangeNamePopup>();
            game::PopupTemplates::AddFrame(*popup, "txt_title");
            auto* inputObject = engine::GameObject::Create("InputField");
            inputObject->transform()->SetParent(root->transform(), false);
            auto* textObject = engine::GameObject::Create("Text");
            textObject->transform()->SetParent(inputObject->transform(), false);
            auto* input = inputObject->AddComponent<engine::InputField>();
            input->set_textComponent(textObject->AddComponent<engine::Text>());
            popup->m_InputField = engine::Ref<engine::InputField>(input);
            auto* save = engine::GameObject::Create("saveBtn");
            save->transform()->SetParent(root->transform(), false);
            // The save button's own object doubles as m_ButtonImage, so its activeSelf tells
            // whether saving is offered.
            popup->m_ButtonImage = engine::Ref<engine::GameObject>(save);
            return root;
        });
    }
    void TearDown() override {
        engine::Templates::Unregister(ProfileChangeNamePopup::kTemplatePath);
        engine::Resources::UnloadCachedAssetsForTests();
        global_.reset();
        PopupTest::TearDown();
    }
    // Rebinding drops the singleton built earlier, so GetInstance constructs a new model. Values
    // found in it afterwards came from storage, not from the memory of the old object.
    game::GameRecordStateModel& NextStart() {
        binder().Unbind<game::GameRecordStateModel>();
        binder().Bind<game::GameRecordStateModel>().ToSingleton();
        return *binder().GetInstance<game::GameRecordStateModel>();
    }
    void UseNames(const std::string& table) {
        // The counter gives every table its own folder, so one test can switch tables without
        // overwriting a file already in use.
        const auto root = persistentDataPath() / ("res-" + std::to_string(++tables_));
        std::filesystem::create_directories(root / "GLD");
        // The stream is a temporary, closed at the end of this statement, so the table is complete
        // on disk before the resource root points at it.
        std::ofstream(root / "GLD" / "RoleNames.csv") << table;
        // The path inside the root is the same for every table; without dropping the cache the
        // previous RoleNames could be served again.
        engine::Resources::UnloadCachedAssetsForTests();
        engine::Resources::set_root(root.string());
    }
    ProfileChangeNamePopup* Open(RoleType role, const std::string& current) {
        // Role and name go in before the popup is shown, since the popup takes its subject from
        // the global data and gets no arguments for it here.
        global_->curRoleType = role;
        global_->curHorseName = current;
        auto* popup = manager().ShowPopupOf<ProfileChangeNamePopup>(ProfileChangeNamePopup::kTemplatePath,
                                                                    game::PrePopHideType::HideAll, "test");
        StepSeconds(1.0f);
        return popup;
    }
    static std::string Typed(ProfileChangeNamePopup* popup) { return popup->m_InputField->text(); }

    std::shared_ptr<game::GameGlobalData> global_;
    int tables_ = 0;
};

// A draw that simply retried until it found a different name would hang on the second and third
// cases, where no other name exists. There the field has to keep Bella.
TEST_F(ProfileChangeNamePopupTest, TheRandomNameNeverRepeatsTheCurrentOneAndEndsOnShortLists) {
    struct Case {
        const char* what;
        const char* girlColumn; // rows of the girl's column after the header
        std::vector<std::string> proposals;
    };
    const std::vector<Case> cases = {
        {"another name exists", "Bella\nDaisy\n", {"Daisy"}},
        {"the only name is the current one", "Bella\n", {"Bella"}},
        {"an empty column", "\n", {"Bella"}},
    };
    for (const Case& c : cases) {
        std::string table = "id,male,female,girl\n";
        std::string column = c.girlColumn;
        // Turns each line of girlColumn into a table row; a lone newline gives one row with an
        // empty girl cell. The column must end in a newline: without one, find returns npos, npos
        // + 1 wraps to 0 and the loop starts over.
        for (std::size_t start = 0; start < column.size();) {
            const std::size_t end = column.find('\n', start);
            table += "1,Rex,Mia," + column.substr(start, end - start) + "\n";
            start = end + 1;
        }
        UseNames(table);
        ProfileChangeNamePopup* popup = Open(RoleType::Girl_0, "Bella");
        ASSERT_NE(popup, nullptr) << c.what;
        // The draw is random, so one good result proves little; eight clicks make a repeated name
        // likely to show up.
        for (int i = 0; i < 8; ++i) {
            popup->ClickChildBtn("randomBtn");
            EXPECT_NE(std::find(c.proposals.begin(), c.proposals.end(), Typed(popup)), c.proposals.end())
                << c.what << ": " << Typed(popup);
            // Puts the current name back so the next click starts from Bella again; Daisy is the
            // sole accepted result in that case.
            if (Typed(popup) == "Daisy") {
                popup->m_InputField->set_text("Bella");
            }
        }
        popup->CloseWithoutAnimation();
        StepFrames(1);
    }
}

TEST_F(ProfileChangeNamePopupTest, AHorseNameNeverChosenLooksLikeAPlaceholderUntilTyped) {
    UseNames("id,male,female,girl\n1,Rex,Mia,Bella\n");
    game::RoleData mare;
    // The type and sex are stored before the popup opens, because the sex decides which column the
    // random button draws from.
    mare.roleType = RoleType::Horse_0;
    mare.male = false;
    binder().GetInstance<game::GameRecordStateModel>()->set_horse0(mare);
    ProfileChangeNamePopup* popup = Open(RoleType::Horse_0, "Buttercup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_DDNAPopupName, "Change_horse_name");
    engine::Text* shown = popup->m_InputField->textComponent();
    EXPECT_NEAR(shown->color().r, 161.0f / 255.0f, 1e-4);
    // One added character is enough to count as typed, and the red channel drops from 161 to 121,
    // which is a darker text.
    popup->m_InputField->set_text("Buttercupx");
    EXPECT_NEAR(shown->color().r, 121.0f / 255.0f, 1e-4);
    popup->ClickChildBtn("randomBtn");
    // The table has a single row, so the draw is certain: Rex would mean the male column and Bella
    // the girl's.
    EXPECT_EQ(Typed(popup), "Mia") << "a mare draws from the female column";
}

TEST_F(ProfileChangeNamePopupTest, SavingTheGirlsNameReachesTheRecordTheProfileAndTheServer) {
    UseNames("id,male,female,girl\n1,Rex,Mia,Bella\n");
    std::vector<std::string> heard;
    // Subscribed before the empty save is tried, so the single entry expected at the end also
    // proves that the refused save raised no event.
    auto listener = global_->nameChangedEvent.SubscribeScoped([&](const std::string& n) { heard.push_back(n); });
    ProfileChangeNamePopup* popup = Open(RoleType::Girl_0, "Mirra");
    ASSERT_NE(popup, nullptr);

    popup->m_InputField->set_text("");
    EXPECT_FALSE(popup->m_ButtonImage->activeSelf()) << "no save button for an empty name";
    // The click is sent by name although the button is hidden, so this tests the popup's own
    // refusal and not just the missing button.
    popup->ClickChildBtn("saveBtn");
    StepSeconds(1.0f);
    EXPECT_EQ(manager().PopupCount(), 1) << "an empty name saves nothing";

    // The upload counter is static and may already be above zero, so the test compares against a
    // starting value.
    const int uploads = online::FCPlayerDataControl::UploadCount();
    sdk::NativeSdk::Current().ClearCalls();
    // Brackets and the slash go, the outer spaces are trimmed and the letters of the tags stay,
    // which leaves "Lily iRosei". The record, event, display name and snapshot must all carry that
    // form.
    popup->m_InputField->set_text("  Lily <i>Rose</i> ");
    EXPECT_TRUE(popup->m_ButtonImage->activeSelf());
    popup->ClickChildBtn("saveBtn");
    StepSeconds(2.0f);
    EXPECT_EQ(manager().PopupCount(), 0);

    // Reading through a rebuilt model shows that the name and its nameChange flag were persisted,
    // not merely set on the live object.
    game::GameRecordStateModel& stored = NextStart();
    ASSERT_TRUE(stored.girl0().has_value());
    EXPECT_EQ(stored.girl0()->name, "Lily iRosei");
    EXPECT_TRUE(stored.GetBool("nameChange_Girl_0"));
    EXPECT_EQ(heard, std::vector<std::string>{"Lily iRosei"});
    EXPECT_EQ(online::FCPlayerDataControl::UploadCount(), uploads + 1);
    const auto& calls = sdk::NativeSdk::Current().Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "BaaSSaveBridge.UpdateDisplayName(Lily iRosei)"), calls.end());
    EXPECT_NE(online::BaaSSaveBridge::PendingMainData().find("Lily iRosei"), std::string::npos)
        << "the cloud snapshot carries the new name to the player's other devices";
}

} // namespace profiletest
