// The office scene: the call table, the call played at start (texts, icons), the answer that
// notes an open office mission and returns to the scene the player came from.

#include "game/care/OfficeSceneContent.h"
#include "game/care/OfficeSceneManager.h"
#include "game/core/ActivityType.h"
#include "game/core/GameGlobalData.h"
#include "game/map/tests/BuildingTestSupport.h"
#include "game/core/MissionData.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/data/MirraGlobalData.h"
#include "studio/core/localization/GameLocalization.h"

#include <gtest/gtest.h>

namespace {

using game::OfficeSceneManager;

// Checks the office call in two steps: first the pure lookup from topic and chance to a call, then
// the scene that plays it. LookUpCall receives its random pick as a function, so the table can be
// tested without a scene. The scene tests start the manager and its content, compare the texts and
// icon positions with the chosen call, and then step time through the ringing, the answer and the
// return to the map. The missions and the current mission live in the shared record, which decides
// the call and shows what the answer noted.
struct OfficeCallCase {
    const char* topic;
    float chance;
    int number;
    const char* icon;
    bool down;
};

TEST(OfficeCallTable, TopicAndChancePickTheCall) {
    // Where a topic has two calls, a chance above one half takes the first and 0.5 itself already
    // takes the second, as the 0.51 and 0.5 rows show. The ambulance ignores the chance, and an
    // empty or unknown topic falls back to call 1 without an icon.
    const OfficeCallCase cases[] = {
        {"Low on supplies", 0.51f, 1, "Grasses", true},  {"Low on supplies", 0.5f, 2, "Apple", true},
        {"Time for a checkup", 0.9f, 3, "Doctor", true}, {"Time for a checkup", 0.5f, 4, "Doctor", true},
        {"Call an ambulance", 0.1f, 5, "Ambulance", true}, {"Call an ambulance", 0.9f, 5, "Ambulance", true},
        {"Send dirty outfit to laundry", 0.7f, 6, "Laundry", false}, {"", 0.9f, 1, "", false},
        {"Something else", 0.2f, 1, "", false},
    };
    for (const OfficeCallCase& c : cases) {
        SCOPED_TRACE(std::string(c.topic) + " " + std::to_string(c.chance));
        // The fixed pick of 1 selects Grasses among the supply icons, which makes the first row
        // repeatable.
        const game::OfficeCall call = OfficeSceneManager::LookUpCall(c.topic, c.chance, [](int) { return 1; });
        EXPECT_EQ(call.number, c.number);
        EXPECT_EQ(call.icon, c.icon);
        EXPECT_EQ(call.iconsDown, c.down);
    }
    // The supply icon is one of the three, whatever the pick answers.
    for (int pick : {0, 2, 7, -1}) {
        const std::string icon =
            OfficeSceneManager::LookUpCall("Low on supplies", 0.9f, [pick](int) { return pick; }).icon;
        EXPECT_TRUE(icon == "Beans" || icon == "Grasses" || icon == "Wheats") << icon;
    }
}

class OfficeSceneTest : public buildingtest::BuildingWorldTest {
protected:
    void SetUp() override {
        BuildingWorldTest::SetUp();
        global_ = studio::MirraGlobalData::Create<game::GameGlobalData>();
        // The global data must be bound before StartOffice creates the scene, and the fixture
        // keeps its own pointer so that the tests can work out the expected texts from the same
        // object.
        binder().Bind<game::GameGlobalData>().ToValue(global_);
        record().set_girl0(game::GameRoleControl::GetRandomRoleData(game::RoleType::Girl_0));
        // The mission control reads the player's missions from the record.
        missions_->recordStateModel = binder().GetInstance<game::GameRecordStateModel>();
    }
    OfficeSceneManager& StartOffice() {
        office_ = engine::GameObject::Create("SceneManager")->AddComponent<OfficeSceneManager>();
        engine::GameObject::Create("Office")->AddComponent<game::OfficeSceneContent>();
        // The tests read the call and the texts right after this returns, so both components must
        // have started within these two frames.
        StepFrames(2);
        return *office_;
    }
    void AddOfficeMission(const std::string& id) {
        game::MissionData mission;
        mission.id = id;
        game::TaskData task;
        task.missionType = game::MissionType::Office;
        task.activity = game::ActivityType::Office;
        mission.taskList.push_back(task);
        // The mission only joins the list. It is not made the current one, because that is the
        // step the answer is expected to do.
        record().missionDatas().push_back(mission);
    }
    static std::string Text(const char* format, int n) {
        // The number is put into the key before the lookup: "txt_call_{0}_2" with 2 asks for
        // "txt_call_2_2".
        return studio::GameLocalization::Get(base::Format(format, n));
    }

    std::shared_ptr<game::GameGlobalData> global_;
    OfficeSceneManager* office_ = nullptr;
};

TEST_F(OfficeSceneTest, WithoutAnOfficeMissionTheSceneValuesPickTheAppleCall) {
    OfficeSceneManager& office = StartOffice();
    EXPECT_EQ(office.call().number, 2);
    EXPECT_EQ(office.call().icon, "Apple");
    EXPECT_TRUE(office.girl0Control);
    // The last digit of the key tells the parts of a call apart: 1 is the request, 2 the button's
    // label and 3 the reply. Request and reply also go through word replacement, the label does
    // not.
    EXPECT_EQ(office.bubbleBtn1Text->text(), Text("txt_call_{0}_2", 2));
    EXPECT_EQ(office.bubble1Text->text(), global_->getTextWithReplaceWords(Text("txt_call_{0}_1", 2)));
    EXPECT_EQ(office.bubble2Text->text(), global_->getTextWithReplaceWords(Text("txt_call_{0}_3", 2)));
    // Both icons sit 5 units lower because this call has iconsDown set; a call without it leaves
    // them at 0.
    EXPECT_FLOAT_EQ(office.bubbleIcon1->transform()->localPosition().y, -5.0f);
    EXPECT_FLOAT_EQ(office.bubbleIcon2->transform()->localPosition().y, -5.0f);

    // The phone rings 3.33 s before the request shows.
    StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(office.bubbleCanvas1->alpha(), 0.0f);
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(office.bubbleCanvas1->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(office.bubbleCanvas2->alpha(), 0.0f);

    // The log is emptied so that the scene change found below can only come from the answer.
    ClearLog();
    office.OnButtonClickWithButtonName(OfficeSceneManager::kAnswerButton);
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(office.bubbleCanvas1->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(office.bubbleCanvas2->alpha(), 1.0f);
    EXPECT_FALSE(record().curMission().has_value()) << "no office mission to note";
    EXPECT_FALSE(LogContains("EnterScene is Map"));
    // The reply stays readable for a while: one second after the answer the map has not been
    // entered, and by 3.5 seconds it has.
    StepSeconds(2.5f);
    ExpectLogContains("EnterScene is Map");
}

TEST_F(OfficeSceneTest, AnOpenOfficeMissionIsCallOneAndBecomesTheCurrentMission) {
    struct Case {
        const char* name;
        bool held;
    };
    // An answer fills the current mission only when there is none; one already held is kept,
    // although the office call is still played.
    for (const Case& c : {Case{"NoneHeld", false}, Case{"OneHeld", true}}) {
        SCOPED_TRACE(c.name);
        // The record lives across both cases, so the mission list and the current mission are set
        // anew each time.
        record().missionDatas().clear();
        AddOfficeMission("office_call");
        if (c.held) {
            game::MissionData held;
            held.id = "held_before";
            record().set_curMission(held);
        } else {
            record().set_curMission(std::nullopt);
        }
        OfficeSceneManager& office = StartOffice();
        EXPECT_EQ(office.call().number, 1);
        // An office mission gives call 1 without an icon, unlike the supplies topic, which has the
        // same number but shows one.
        EXPECT_EQ(office.call().icon, "");
        EXPECT_FALSE(office.call().iconsDown);
        EXPECT_FLOAT_EQ(office.bubbleIcon1->transform()->localPosition().y, 0.0f);
        // Longer than the 3.33 seconds of ringing, so the request is up before the button is
        // pressed.
        StepSeconds(3.5f);
        office.OnButtonClickWithButtonName(OfficeSceneManager::kAnswerButton);
        StepSeconds(1.0f);
        ASSERT_TRUE(record().curMission().has_value());
        EXPECT_EQ(record().curMission()->id, c.held ? "held_before" : "office_call");
        engine::Object::DestroyImmediate(office.gameObject());
        // The manager, the content and the roles are separate objects. All of them are removed so
        // that the second case does not find leftovers of the first.
        for (auto* content : engine::Object::FindObjectsOfType<game::OfficeSceneContent>()) {
            engine::Object::DestroyImmediate(content->gameObject());
        }
        for (auto* role : engine::Object::FindObjectsOfType<game::GameRoleControl>()) {
            engine::Object::DestroyImmediate(role->gameObject());
        }
        StepFrames(1);
    }
}

} // namespace
