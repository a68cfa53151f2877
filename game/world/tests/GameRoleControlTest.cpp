// Avatars: built from the role record (with its saved clothes, an unknown template or item in a
// cloud-imported record), the clothing slot rules, saving the worn look into the stored record,
// and the figure's and worn parts' animators driven together.
#include "game/world/GameRoleControl.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameDressStateModel.h"
#include "game/world/ComHorseFootAudio.h"
#include "runtime/engine/anim/AnimatorController.h"
#include "runtime/engine/anim/AnimatorSystem.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/inject/Context.h"
#include "studio/core/modules/MirraRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace roletest {

using game::ClothesType;
using game::GameRoleControl;
using game::RoleType;

// Columns as shipped: type,roleList,id,model,materials,order,lockType,showStatus,coin,diamond,level,
// style,specialOfferTag,bundleTag,doubleMats,tagList.
const char* kClothes =
    "type,roleList,id,model,materials,order,lockType,showStatus,coin,diamond,level,style,specialOfferTag,"
    "bundleTag,doubleMats,tagList\n"
    "Body,girl,girl_body_001,girl_body_001,m,0,Non,0,0,0,1,0,,0,0,\n"
    "Hair,girl,girl_hair_001,girl_hair_001,m,0,Non,0,0,0,1,1,,0,0,\n"
    "Tops,girl,girl_default_top,girl_default_top,m,0,Non,0,0,0,1,0,,0,0,\n"
    "Tops,girl,top_coin,top_coin,m,1,Level,1,200,0,2,4,,0,0,\n"
    "Tops,girl,top_owned,top_owned,m,2,Level,1,300,0,2,5,,0,0,\n"
    "Pants,girl,pants_free,pants_free,m,0,Non,1,0,0,1,2,,0,0,\n"
    "Shoes,girl,shoes_coin,shoes_coin,m,0,Level,1,150,0,1,3,,0,0,\n"
    "HeadGear,girl,hat_gem,hat_gem,m,0,Gold,1,0,18,1,6,,0,0,\n"
    "HeadGear,girl,hat_free,hat_free,m,0,Non,1,0,0,1,1,,0,0,\n"
    "Saddle,horse,horse_saddle_001_001,horse_saddle_001,m,0,Non,1,0,0,1,0,,0,0,\n"
    "Bridle,horse,horse_bridle_001_001,horse_bridle_001,m,0,Non,1,0,0,1,0,,0,0,\n"
    "Hair,horse,horse_hair_001_003,horse_hair_001,m,0,Non,1,0,0,1,0,,0,0,\n"
    "HorseTail,horse,horse_tail_001_003,horse_tail_001,m,0,Non,1,0,0,1,0,,0,0,\n";

// A small controller that rests in "standby". No transition leads to "run", so only a direct play
// or a cross-fade gets there, while the DoJump trigger leads from any other state to "jumpTree".
// With canTransitionToSelf off, a repeated trigger does not restart the jump.
const char* kController = R"({
  "parameters": [{"name": "moveSpeed", "type": "Float"}, {"name": "DoJump", "type": "Trigger"},
                 {"name": "Jumping", "type": "Bool"}],
  "layers": [{"name": "Base Layer", "defaultState": "standby",
    "states": [{"name": "standby", "length": 1, "loop": true},
               {"name": "run", "length": 1, "loop": true},
               {"name": "jumpTree", "length": 1}],
    "anyStateTransitions": [{"to": "jumpTree", "conditions": [{"parameter": "DoJump"}],
                             "canTransitionToSelf": false}]}]
})";

// Builds avatars over a real database, a small clothing catalogue and an injection context that
// holds the record and dress models. A test usually stores a rider, creates its role, changes its
// clothes, and then compares the worn list, the raised take-on events and the JSON stored in the
// database.
class GameRoleControlTest : public fw::testdata::GameDbTest {
protected:
    // The base comes first because the context binds its database. The catalogue and the context
    // must both be in place before a test creates a role.
    void SetUp() override {
        GameDbTest::SetUp();
        game::GameAssetsControl::ResetForTests();
        game::GameAssetsControl::InitGLD("ClothConfig", kClothes, "");
        // A saddle model with the parts a seated rider covers.
        engine::Templates::Register("horse_saddle_001", [] {
            auto* saddle = engine::GameObject::Create("horse_saddle_001");
            // The saddle test expects this child to be hidden while a rider is on, and saddle_seat
            // to stay shown.
            engine::GameObject::Create("saddle_db_strap", saddle->transform());
            engine::GameObject::Create("saddle_seat", saddle->transform());
            return saddle;
        });
        contextRoot_ = engine::GameObject::Create("ContextRoot");
        context_ = std::make_unique<inject::Context>(contextRoot_);
        auto& b = context_->injectionBinder();
        // The fixture's base keeps ownership of the database, so the binder gets a pointer that
        // does not delete it.
        b.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        // Singletons make record() and dress() return the same objects that other users of this
        // context receive.
        b.Bind<fw::SyncStatesSignal>().ToSingleton();
        b.Bind<game::GameRecordStateModel>().ToSingleton();
        b.Bind<game::GameDressStateModel>().ToSingleton();
        studio::MirraRoot::set_Context(context_.get());
        engine::BindAnimation(engine());
        // The handler captures the fixture, so the subscription is kept in events_ and ended first
        // in TearDown.
        events_ = GameRoleControl::takeOnClothEvent().SubscribeScoped(
            [this](GameRoleControl*, game::ClothesDataPtr item) { raised_.push_back(item->id); });
    }
    // Order matters: the subscription goes before the fixture it captures, the global context
    // pointer is cleared before the context is freed, and the controller is freed while the
    // engine's registry still exists, which is before the base teardown.
    void TearDown() override {
        events_.Reset();
        studio::MirraRoot::set_Context(nullptr);
        context_.reset();
        if (controller_ != nullptr) {
            engine().registry().Free(controller_->handle());
        }
        engine::Templates::Unregister("horse_saddle_001");
        game::GameAssetsControl::ResetForTests();
        GameDbTest::TearDown();
    }

    // The binder keeps the singleton alive, so the returned reference stays valid until TearDown
    // resets the context.
    game::GameRecordStateModel& record() {
        return *context_->injectionBinder().GetInstance<game::GameRecordStateModel>();
    }
    game::GameDressStateModel& dress() {
        return *context_->injectionBinder().GetInstance<game::GameDressStateModel>();
    }
    // The record's rider, made and stored with these clothes.
    const game::RoleData& StoreRider(std::vector<std::string> cur, std::vector<std::string> defaults = {}) {
        game::RoleData rider;
        rider.roleType = RoleType::Girl_0;
        rider.name = "Riley";
        rider.basicTemplate = GameRoleControl::kGirlTemplate;
        rider.curCloths = std::move(cur);
        rider.defaultCloths = std::move(defaults);
        // The returned reference is the record's own entry and not the local rider. A role created
        // from it is tied to the game record and saves back into it, whereas a role created from a
        // copy is not.
        record().set_girl0(rider);
        return *record().girl0();
    }
    // Reads the row from the database file instead of asking the model, so it shows what was
    // really written.
    nlohmann::json StoredRecord() {
        return nlohmann::json::parse(fw::testdata::QueryText(
            dbFile, "SELECT state_data FROM state WHERE state_id = 'GameRecordState'"));
    }
    // Created on first use and shared afterwards, so a test can compare an animator's controller
    // with it by pointer. TearDown frees it.
    engine::AnimatorController* Controller() {
        if (controller_ == nullptr) {
            controller_ = engine().registry().Create<engine::AnimatorController>();
            engine::AnimatorController::ReadJson(nlohmann::json::parse(kController), *controller_);
        }
        return controller_;
    }
    // An empty slot gives "-", the same mark the slot-rule table uses in expectTops.
    static std::string WornId(const GameRoleControl& role, ClothesType type) {
        auto item = role.GetDressedCloth(type);
        return item ? item->id : "-";
    }
    // Keeps the order of the worn list, which is also the order in which the clothes are saved.
    static std::vector<std::string> WornIds(const GameRoleControl& role) {
        std::vector<std::string> ids;
        for (const auto& item : role.dressedClothList) {
            ids.push_back(item->id);
        }
        return ids;
    }
    // The part objects directly under the avatar's root that are shown, by name.
    static bool PartShown(const GameRoleControl& role, const std::string& name) {
        // A missing part and a hidden part both give false. A test that must tell them apart has
        // to look the part up itself, as the head gear test does for the removed hat.
        engine::Transform* part = role.transform()->Find(name);
        return part != nullptr && part->gameObject()->activeSelf();
    }

    engine::GameObject* contextRoot_ = nullptr;
    std::unique_ptr<inject::Context> context_;
    engine::AnimatorController* controller_ = nullptr;
    base::Subscription events_;
    // Ids from the take-on events in the order they were raised, from any role. Tests clear it
    // just before the action they measure.
    std::vector<std::string> raised_;
};

TEST_F(GameRoleControlTest, TheRecordsRiderIsDressedFromItsSavedClothesAndUnknownItemsAreSkipped) {
    const auto& rider =
        StoreRider({"girl_body_001", "girl_hair_001", "no_such_item", "top_owned", "pants_free"});
    ClearLog();
    // The second argument decides whether the saved clothes are put on. The call with false at the
    // end of this test gives a role that wears nothing, although the record lists five ids.
    GameRoleControl* role = GameRoleControl::CreateRole(rider, true);
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->transform()->parent(), nullptr);
    EXPECT_EQ(role->gameObject()->name(), "girl_player");
    // The unknown id drops out and the other four keep their saved order.
    EXPECT_EQ(WornIds(*role),
              (std::vector<std::string>{"girl_body_001", "girl_hair_001", "top_owned", "pants_free"}));
    EXPECT_EQ(WornId(*role, ClothesType::Tops), "top_owned");
    EXPECT_TRUE(PartShown(*role, "top_owned")) << "the item's model sits in its slot on the avatar";
    ExpectLogContains("no_such_item");
    EXPECT_TRUE(raised_.empty()) << "dressing from the record raises no take-on events";
    EXPECT_EQ(role->recordRole, std::optional<RoleType>(RoleType::Girl_0));
    EXPECT_NE(role->roleShadow.get(), nullptr);
    EXPECT_NE(role->roleAnim.get(), nullptr);
    // The sum of the style column over the worn items: hair 1, top_owned 5 and pants_free 2, with
    // 0 for the body, gives 8.
    EXPECT_EQ(role->getSkillPoint(game::RoleSkillType::Style), 1 + 5 + 2);
    // This skill is not the price: top_owned costs 300 coins, yet the total here is 0.
    EXPECT_EQ(role->getSkillPoint(game::RoleSkillType::Coin), 0);
    EXPECT_EQ(record().girl0()->curCloths.size(), 5u) << "the unknown id stays in the record";

    GameRoleControl* bare = GameRoleControl::CreateRole(rider, false);
    EXPECT_TRUE(bare->dressedClothList.empty());
}

// A template name in a record may come from outside, so only known role templates are used.
// Anything else is replaced by the template of the role's type and logged once.
TEST_F(GameRoleControlTest, AnImportedRecordNamingAnotherTemplateGetsItsRoleTypesOwn) {
    struct Case {
        RoleType type;
        std::string basicTemplate;
        std::string expected;
        bool logged;
    };
    // An empty name takes the type's own template without a log line. A known template is kept
    // even when it belongs to another type, as with Girl_0 and "horse_player". An unknown name is
    // replaced and logged, and a role type outside the enum's used values ends up with the girl
    // template.
    const Case cases[] = {
        {RoleType::Girl_0, "", "girl_player", false},
        {RoleType::Horse_0, "", "horse_player", false},
        {RoleType::Michael, "player01", "player01", false},
        {RoleType::Girl_0, "horse_player", "horse_player", false},
        {RoleType::Horse_0, "Popup/PausePopup", "horse_player", true},
        {RoleType::Girl_0, "../../etc/passwd", "girl_player", true},
        {static_cast<RoleType>(7), "nothing", "girl_player", true},
    };
    for (const Case& c : cases) {
        ClearLog();
        game::RoleData data;
        data.roleType = c.type;
        data.basicTemplate = c.basicTemplate;
        GameRoleControl* role = GameRoleControl::CreateRole(data, true);
        ASSERT_NE(role, nullptr) << c.basicTemplate;
        EXPECT_EQ(role->gameObject()->name(), c.expected) << c.basicTemplate;
        // ClearLog at the top of the pass makes this count belong to the current case alone.
        EXPECT_EQ(CountLog("not a role template"), c.logged ? 1 : 0) << c.basicTemplate;
        EXPECT_FALSE(role->recordRole) << "a role record of its own is not the game record's";
    }
}

// Other code finds these bones by name or path, so renaming or moving one in a template breaks
// whatever is attached there.
TEST_F(GameRoleControlTest, TheTemplatesCarryTheBonesTheScenesAttachTo) {
    GameRoleControl* horse = GameRoleControl::CreateRole(GameRoleControl::CreateSuperHorseData(), false);
    GameRoleControl* girl = GameRoleControl::CreateRole(game::RoleData{}, false);
    GameRoleControl* boy = GameRoleControl::CreateRole(GameRoleControl::CreateBoyData(), false);
    ASSERT_NE(horse, nullptr);
    ASSERT_NE(boy, nullptr);
    EXPECT_EQ(boy->gameObject()->name(), "player01");
    // The whole chain of names must match from the root down, so a change to any bone on the way
    // makes Find return null.
    EXPECT_NE(
        horse->transform()->Find("Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/"
                                 "Bip001 L Clavicle"),
        nullptr);
    std::vector<std::string> hooves;
    for (const auto& hoof : horse->roleFootAudios) {
        hooves.push_back(hoof->gameObject()->name());
    }
    // Sorted because the order in which the foot sounds are collected is not part of the check.
    // What counts is that there are exactly these four, two finger and two toe bones.
    std::sort(hooves.begin(), hooves.end());
    EXPECT_EQ(hooves, (std::vector<std::string>{"Bip001 L Finger01", "Bip001 L Toe0", "Bip001 R Finger01",
                                                "Bip001 R Toe0"}));
    for (GameRoleControl* rider : {girl, boy}) {
        EXPECT_NE(rider->transform()->Find("Bip001"), nullptr);
        bool hand = false;
        // The hand is searched for at any depth, since here only its name matters and not its
        // path.
        for (auto* go : rider->gameObject()->Descendants(true)) {
            hand = hand || go->name() == "Bip001 R Hand";
        }
        EXPECT_TRUE(hand);
        EXPECT_TRUE(rider->roleFootAudios.empty());
    }
}

// Each case dresses a new rider, performs one operation on the Tops slot, and checks the worn top,
// the events raised and the slot's animator. The rule behind the table is that a slot holds at
// most one item, and that changing it raises one event, carrying either the new item's id or
// kRemovedItemId when the slot ends up empty.
TEST_F(GameRoleControlTest, TakingClothesOnAndOffFollowsTheSlotRules) {
    // On wears the item. OffDefault falls back to the item of the same type in defaultCloths,
    // OffRecord to the one saved in curCloths, and Remove empties the slot without any fallback.
    enum class Op { On, OffDefault, OffRecord, Remove };
    struct Case {
        const char* name;
        std::vector<std::string> worn;     // record's curCloths, worn at start
        std::vector<std::string> defaults; // record's defaultCloths
        Op op;
        std::string item;                // the item (or, for Remove, an item of the slot)
        std::string expectTops;          // worn top afterwards ("-" none)
        std::vector<std::string> events; // take-on events raised
    };
    // In "off to the default" top_coin is worn, the default list holds girl_default_top, and
    // taking off swaps the two with a single event for the default. When the worn item is the
    // default itself, nothing changes and no event is raised. When the defaults hold only
    // pants_free, there is no top to fall back to and the slot empties.
    const std::vector<Case> cases = {
        {"on replaces the slot", {"girl_default_top"}, {}, Op::On, "top_coin", "top_coin", {"top_coin"}},
        {"on an empty slot", {"pants_free"}, {}, Op::On, "top_owned", "top_owned", {"top_owned"}},
        {"off to the default",
         {"top_coin"},
         {"girl_default_top"},
         Op::OffDefault,
         "top_coin",
         "girl_default_top",
         {"girl_default_top"}},
        {"off the default itself",
         {"girl_default_top"},
         {"girl_default_top"},
         Op::OffDefault,
         "girl_default_top",
         "girl_default_top",
         {}},
        {"off without a default empties",
         {"top_coin"},
         {"pants_free"},
         Op::OffDefault,
         "top_coin",
         "-",
         {GameRoleControl::kRemovedItemId}},
        {"off back to the saved one",
         {"top_owned"},
         {},
         Op::OffRecord,
         "top_coin",
         "top_owned",
         {"top_owned"}},
        {"off the saved one empties",
         {"top_owned"},
         {},
         Op::OffRecord,
         "top_owned",
         "-",
         {GameRoleControl::kRemovedItemId}},
        {"off with nothing saved empties",
         {"pants_free"},
         {},
         Op::OffRecord,
         "top_coin",
         "-",
         {GameRoleControl::kRemovedItemId}},
        {"remove",
         {"top_owned", "pants_free"},
         {},
         Op::Remove,
         "top_owned",
         "-",
         {GameRoleControl::kRemovedItemId}},
    };
    for (const Case& c : cases) {
        GameRoleControl* role = GameRoleControl::CreateRole(StoreRider(c.worn, c.defaults), true);
        // The test's item must exist in the catalogue, because its type is read below for the
        // Remove case.
        game::ClothesDataPtr item = game::GameAssetsControl::getClothData(c.item);
        ASSERT_TRUE(item) << c.name;
        if (c.op == Op::OffDefault || c.op == Op::OffRecord) {
            // Taking off starts from a worn item. In "off back to the saved one" top_coin is tried
            // on over the saved top_owned, so there is something to go back to.
            role->TakeOnCloth(item, false); // trying it on
        }
        // Cleared after the dressing and trying on, so only the events of the tested operation
        // remain.
        raised_.clear();
        switch (c.op) {
        case Op::On:
            role->TakeOnCloth(item, true);
            break;
        case Op::OffDefault:
            role->TakeOffClothesWithDefault(item);
            break;
        case Op::OffRecord:
            role->TakeOffClothesWithRecord(item);
            break;
        case Op::Remove:
            // Only the type is passed, so the item in the table merely names the slot.
            role->RemoveDressData(item->type);
            break;
        }
        EXPECT_EQ(WornId(*role, ClothesType::Tops), c.expectTops) << c.name;
        EXPECT_EQ(raised_, c.events) << c.name;
        // GetDressedCloth returns a single item, so the list is counted as well to prove that the
        // replaced top really left it.
        int tops = 0;
        for (const auto& worn : role->dressedClothList) {
            tops += worn->type == ClothesType::Tops ? 1 : 0;
        }
        EXPECT_EQ(tops, c.expectTops == "-" ? 0 : 1) << c.name << ": one item per slot";
        // The animator map has to follow the slot: one entry while a top is worn, none once the
        // slot is empty.
        EXPECT_EQ(role->dressedClothesAnims.count(ClothesType::Tops), c.expectTops == "-" ? 0u : 1u)
            << c.name;
        // The frame lets the destruction finish before the next case builds its avatar.
        engine::Object::Destroy(role->gameObject());
        StepFrames(1);
    }
    // Unknown ids and null items change nothing.
    GameRoleControl* role = GameRoleControl::CreateRole(StoreRider({"top_owned"}), true);
    raised_.clear();
    // Covers the lookup by id, a null item put on, and a null item taken off. Each must return
    // without touching the worn list or raising an event.
    role->TakeOnCloth(std::string("not_in_catalogue"), true);
    role->TakeOnCloth(game::ClothesDataPtr{}, true);
    role->TakeOffClothesWithDefault(nullptr);
    EXPECT_EQ(WornIds(*role), (std::vector<std::string>{"top_owned"}));
    EXPECT_TRUE(raised_.empty());
}

TEST_F(GameRoleControlTest, HeadGearHidesTheHairUntilItIsTakenOff) {
    // Here the hair is put on before the hat, and at the end of the test the hair comes second.
    // The hat has to win in both orders.
    GameRoleControl* role = GameRoleControl::CreateRole(StoreRider({"girl_hair_001", "hat_free"}), true);
    StepFrames(1);
    EXPECT_FALSE(PartShown(*role, "girl_hair_001"));
    role->RemoveDressData(ClothesType::HeadGear);
    // The frame lets the removed hat's object go, so the lookup below no longer finds it.
    StepFrames(1);
    EXPECT_TRUE(PartShown(*role, "girl_hair_001"));
    EXPECT_EQ(role->transform()->Find("hat_free"), nullptr) << "the hat's model is gone";
    role->TakeOnCloth(std::string("hat_gem"), true);
    role->TakeOnCloth(std::string("girl_hair_001"), true);
    EXPECT_FALSE(PartShown(*role, "girl_hair_001")) << "new hair under a hat stays hidden";
}

// The ridden look belongs to the horse and not to the saddle object, so a saddle put on later has
// to take it over.
TEST_F(GameRoleControlTest, TheSaddleShowsItsRiddenLookAndKeepsItWhenChanged) {
    game::RoleData horseData = GameRoleControl::CreateSuperHorseData();
    // This item's id differs from its model. The model column names "horse_saddle_001", which is
    // the template registered in SetUp.
    horseData.curCloths.push_back("horse_saddle_001_001");
    GameRoleControl* horse = GameRoleControl::CreateRole(horseData, true);
    // Gives false for a missing part as well as for a hidden one. The check that saddle_seat is
    // shown therefore proves that the saddle is really there while the strap is hidden.
    auto shown = [horse](const char* part) {
        for (auto* go : horse->gameObject()->Descendants(true)) {
            if (go->name() == part) {
                return go->activeSelf();
            }
        }
        return false;
    };
    EXPECT_TRUE(shown("saddle_db_strap"));
    horse->SetSaddleRiderOn();
    EXPECT_FALSE(shown("saddle_db_strap"));
    EXPECT_TRUE(shown("saddle_seat"));
    horse->RemoveDressData(ClothesType::Saddle);
    // Without this frame the old saddle could still be in the hierarchy, and the search by name
    // might find its strap instead of the new one.
    StepFrames(1);
    horse->TakeOnCloth(std::string("horse_saddle_001_001"), false);
    EXPECT_FALSE(shown("saddle_db_strap")) << "a saddle put on under a rider is ridden at once";
    horse->SetSaddleRiderOff();
    EXPECT_TRUE(shown("saddle_db_strap"));
}

// Saving keeps free and purchased items, replaces an unpaid item by the saved item of its type if
// there is one, and carries over ids that the catalogue does not know.
TEST_F(GameRoleControlTest, SavingTheLookStoresOwnedAndFreeItemsAndRestoresUnpaidOnes) {
    // Saved: a coin top and coin shoes the player had bought before (now sold back, say), and an
    // id a newer catalogue knows.
    const auto& rider = StoreRider({"girl_body_001", "top_owned", "future_item"});
    // Marks the saved top as purchased, which lets it count as owned when the look is saved.
    dress().PurchaseItem("top_owned");
    GameRoleControl* role = GameRoleControl::CreateRole(rider, true);
    role->TakeOnCloth(std::string("top_coin"), true);   // unpaid, a saved top to go back to
    role->TakeOnCloth(std::string("shoes_coin"), true); // unpaid, nothing saved of its type
    role->TakeOnCloth(std::string("hat_gem"), true);    // unpaid gems
    role->TakeOnCloth(std::string("pants_free"), true); // free
    int saves = 0;
    auto sub = GameRoleControl::saveClothEvent().SubscribeScoped([&saves] { ++saves; });
    GameRoleControl::saveClothEvent().Invoke();
    EXPECT_EQ(saves, 1);

    role->SaveRoleCloth();
    // How the list comes about: the unpaid top_coin gives way to the saved top_owned, shoes_coin
    // and hat_gem drop out because nothing of their type was saved, pants_free stays because it is
    // free, and the unknown future_item is added at the end.
    const std::vector<std::string> expected = {"girl_body_001", "top_owned", "pants_free", "future_item"};
    // The role's own data and the stored record must agree after a save.
    EXPECT_EQ(role->selfRoleData.curCloths, expected);
    EXPECT_EQ(StoredRecord()["girl0"]["curCloths"].get<std::vector<std::string>>(), expected);

    // Once bought, the coin top is saved as worn.
    dress().PurchaseItem("top_coin");
    // The purchased top replaces the old one and joins the end of the worn list, which is why it
    // comes after pants_free in the next expected list.
    role->TakeOnCloth(std::string("top_coin"), false);
    role->SaveRoleCloth();
    EXPECT_EQ(StoredRecord()["girl0"]["curCloths"].get<std::vector<std::string>>(),
              (std::vector<std::string>{"girl_body_001", "pants_free", "top_coin", "future_item"}));

    // An opponent built from a copy of the rider saves only its own copy.
    game::RoleData copy = *record().girl0();
    // The role is given the copy and not the record's own entry, so the removed pants may change
    // only the copy. The stored list still holds pants_free.
    GameRoleControl* opponent = GameRoleControl::CreateRole(copy, true);
    opponent->RemoveDressData(ClothesType::Pants);
    opponent->SaveRoleCloth();
    EXPECT_EQ(StoredRecord()["girl0"]["curCloths"].get<std::vector<std::string>>(),
              (std::vector<std::string>{"girl_body_001", "pants_free", "top_coin", "future_item"}));
}

// A role has one animator for its figure and one for each worn part. Every animation call has to
// reach all of them, or the clothes would move apart from the body.
TEST_F(GameRoleControlTest, TheFigureAndEveryWornPartAnimateTogether) {
    GameRoleControl* role = GameRoleControl::CreateRole(StoreRider({"girl_body_001", "top_owned"}), true);
    role->SetAnimController(Controller());
    role->TakeOnCloth(std::string("pants_free"), false); // a part put on later follows too
    // This list is a snapshot of raw pointers. It stays usable only while no part is taken off, so
    // the end of the test asks the role for a new one.
    std::vector<engine::Animator*> animators = role->Animators();
    // The figure, the body, top_owned and pants_free make four.
    ASSERT_EQ(animators.size(), 4u) << "the figure and three parts";
    for (auto* a : animators) {
        EXPECT_EQ(a->runtimeAnimatorController(), Controller());
    }
    auto allIn = [&animators](const char* state) {
        for (auto* a : animators) {
            if (!a->GetCurrentAnimatorStateInfo(0).IsName(state)) {
                return false;
            }
        }
        return true;
    };

    // The controller has no transition to "run", so reaching it shows that the state was played
    // directly on each animator.
    role->PlayAnimState("run", 0, 0.0f);
    StepFrames(1);
    EXPECT_TRUE(allIn("run"));
    role->SetAnimFloat("moveSpeed", 2.5f);
    role->SetAnimBool("Jumping", true);
    role->SetAnimSpeed(0.5f);
    for (auto* a : animators) {
        EXPECT_FLOAT_EQ(a->GetFloat("moveSpeed"), 2.5f);
        EXPECT_TRUE(a->GetBool("Jumping"));
        EXPECT_FLOAT_EQ(a->speed(), 0.5f);
    }
    role->SetAnimTrigger("DoJump");
    // The trigger is only taken up when the animators are next updated, so one frame has to pass
    // first.
    StepFrames(1);
    EXPECT_TRUE(allIn("jumpTree"));

    // No frame is stepped before the check: sampling has to set state and time immediately, here a
    // quarter of the way through "standby".
    role->SampleAnimState("standby", 0.25f);
    EXPECT_TRUE(allIn("standby")) << "sampling poses at once";
    for (auto* a : animators) {
        EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime(), 0.25f, 1e-4);
    }
    // With a fade of zero length, the next frame is already fully in "run".
    role->CrossFade("run", 0.0f);
    StepFrames(1);
    EXPECT_TRUE(allIn("run"));

    int rebinds = 0;
    // The event is shared by all roles, so the handler counts only those raised for this one.
    auto sub =
        GameRoleControl::rebindEvent().SubscribeScoped([&](GameRoleControl* r) { rebinds += r == role; });
    role->RebindAnimator();
    StepFrames(1);
    EXPECT_EQ(rebinds, 1);
    // Rebinding returns every animator to the default state and clears its parameters, so
    // moveSpeed drops from 2.5 to 0.
    EXPECT_TRUE(allIn("standby"));
    for (auto* a : animators) {
        EXPECT_FLOAT_EQ(a->GetFloat("moveSpeed"), 0.0f);
    }

    // A part taken off no longer follows.
    role->RemoveDressData(ClothesType::Tops);
    EXPECT_EQ(role->Animators().size(), 3u);
}

// The old ids have no row in the catalogue. They must be translated when the horse is dressed,
// otherwise they would be skipped like unknown items.
TEST_F(GameRoleControlTest, AHorseSavedWithOldHairAndTailIdsWearsTheCurrentItemsAndStoresThem) {
    // Works on the same record model as the role, so the skill comparison at the end uses the same
    // horse. It is bound for this test only and unbound in the last line.
    auto global = std::make_shared<game::GameGlobalData>(
        context_->injectionBinder().GetInstance<game::GameRecordStateModel>());
    context_->injectionBinder().Bind<game::GameGlobalData>().ToValue(global);
    game::RoleData horse = *record().horse0();
    horse.curCloths = {"horse_hair_003", "horse_tail_003", "horse_bridle_001_001"};
    record().set_horse0(horse);
    // Takes the record's own entry, so that SaveRoleCloth writes the translated ids back to the
    // stored record.
    GameRoleControl* role = GameRoleControl::CreateRole(*record().horse0(), true);
    EXPECT_EQ(WornId(*role, ClothesType::Hair), "horse_hair_001_003");
    EXPECT_EQ(WornId(*role, ClothesType::HorseTail), "horse_tail_001_003");
    role->SaveRoleCloth();
    // The hair and tail are stored under their current ids, while the bridle, which was already
    // current, stays as it was.
    EXPECT_EQ(StoredRecord()["horse0"]["curCloths"].get<std::vector<std::string>>(),
              (std::vector<std::string>{"horse_hair_001_003", "horse_tail_001_003", "horse_bridle_001_001"}));
    // The avatar adds up its worn items while the global data works from the record. After the
    // save both must give the same value.
    EXPECT_EQ(role->getSkillPoint(game::RoleSkillType::Jump),
              global->getSkillPoint(game::RoleSkillType::Jump));
    context_->injectionBinder().Unbind<game::GameGlobalData>();
}

} // namespace roletest
