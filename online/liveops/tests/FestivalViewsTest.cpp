// The festival views: the map button's time left and tip popup, the pack tile leaving with its
// animation, the map's decorations following the festivals and the horse choice, the dressage
// introduction queued for the map, and the registry making the ChristmasGLD table class.
#include "framework/data/SyncConfigsSignal.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/UpdateRvStatusSignal.h"
#include "game/ui/ComPopupBase.h"
#include "game/ui/ComPopupManager.h"
#include "online/liveops/FestivalCommonTipButton.h"
#include "online/liveops/FestivalConfigData.h"
#include "online/liveops/FestivalControl.h"
#include "online/liveops/FestivalMainSceneControl.h"
#include "online/liveops/FestivalPackControl.h"
#include "online/liveops/GameChristmasGLD.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/inject/Context.h"
#include "studio/core/modules/MirraRoot.h"

#include "online/liveops/tests/FestivalTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace festivalviewtest {

using base::DateTime;
using base::DateTimeKind;
using online::FestivalName;

// At the tests' starting time, 19 December 00:00, ChristmasSale is running and VIPStore has been
// over since 2 December. Only ChristmasSale names a tip popup, which lets the tests compare a
// configured name with the fallback.
const char* kCalendar = R"({
  "festivals": [
    { "Name": "ChristmasSale", "tipPopupName": "XmasSaleTip",
      "Datas": [ { "TimeData": { "BeginTime": "2026-12-18T00:00:00", "EndTime": "2026-12-20T12:30:00" } } ] },
    { "Name": "VIPStore",
      "Datas": [ { "TimeData": { "BeginTime": "2026-12-01T00:00:00", "EndTime": "2026-12-02T00:00:00" } } ] }
  ]
})";

class FestivalViewsTest : public festivaltest::FestivalWorldTest {
protected:
    void SetUp() override {
        FestivalWorldTest::SetUp();
        auto& binder = context->injectionBinder();
        // The clock is set before the control is created and given its calendar, so its first
        // check already judges the festivals by 19 December.
        wallClock().Set(festivaltest::December(19));
        festivals = engine::GameObject::Create("Festivals")->AddComponent<online::FestivalControl>();
        binder.Bind<online::FestivalControl>().ToValue(festivals);
        StepFrames(1);
        festivals->InitData(*online::FestivalConfigData::FromJsonText(kCalendar));
        // Works out the festival states at once, so a test need not wait for the periodic check.
        festivals->ForceCheck();
        for (const char* path : {"XmasSaleTip", "VipStorePopup"}) {
            engine::Templates::Register(path, [path] { return engine::GameObject::Create(path); });
        }
    }
    // Templates are registered by name outside the fixture's world, so they are taken out again
    // before that world goes.
    void TearDown() override {
        engine::Templates::Unregister("XmasSaleTip");
        engine::Templates::Unregister("VipStorePopup");
        FestivalWorldTest::TearDown();
    }

    // Names in the order the popup manager lists them; the tests read the last entry as the popup
    // opened latest.
    std::vector<std::string> OpenPopups() {
        std::vector<std::string> names;
        for (auto* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            names.push_back(popup->popupName());
        }
        return names;
    }

    online::FestivalControl* festivals = nullptr;
};

TEST_F(FestivalViewsTest, TheTipButtonShowsTheTimeLeftAndOpensTheFestivalsTipPopup) {
    auto* go = engine::GameObject::Create("TipButton");
    auto* text = engine::GameObject::Create("Time")->AddComponent<engine::Text>();
    auto* button = go->AddComponent<engine::Button>();
    auto* tip = go->AddComponent<online::FestivalCommonTipButton>();
    tip->festivalName = FestivalName::ChristmasSale;
    tip->timeText = text;
    tip->button = button;
    StepFrames(1);
    // From 19 December 00:00 to 20 December 12:30 is one day and 12.5 hours. The hours are not
    // split into days, hence 36:30:00.
    EXPECT_EQ(text->text(), "36:30:00");
    wallClock().Set(festivaltest::December(20, 12));
    // The text follows the clock only at the button's next refresh, so the test lets 0.6 s pass.
    // From 12:00 to 12:30 half an hour is left, and the hour is written without a leading zero.
    StepSeconds(0.6f);
    EXPECT_EQ(text->text(), "0:30:00");
    wallClock().Set(festivaltest::December(21));
    // The clock alone does not end the sale: the control has to check again before the button's
    // refresh can find the festival over and empty the text.
    festivals->ForceCheck();
    StepSeconds(0.6f);
    EXPECT_EQ(text->text(), ""); // the sale is over

    // Goes through the button's click event, which proves that the tip button connected itself to
    // it. The sale is over by now, and the popup opens all the same.
    button->onClick().Invoke();
    StepFrames(1);
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"XmasSaleTip"});

    // Without a template of its own a festival opens the game's usual one.
    tip->festivalName = FestivalName::VIPStore;
    tip->OnClick();
    StepFrames(1);
    // The first popup may still be open, so only the last entry is compared.
    EXPECT_EQ(OpenPopups().back(), "VipStorePopup");
}

TEST_F(FestivalViewsTest, TipPopupNamesFallBackToTheGamesUsualTemplates) {
    // The configuration parsed from kCalendar in SetUp, as the control holds it.
    const online::FestivalConfigData& config = festivals->m_ConfigData;
    const std::vector<std::pair<FestivalName, std::string>> cases = {
        {FestivalName::ChristmasSale, "XmasSaleTip"},
        {FestivalName::VIPStore, "VipStorePopup"},
        {FestivalName::VIPStore2, "VipStore2Popup"},
        {FestivalName::SpinDoubleReward, "WheelPremiumSalePopup"},
        {FestivalName::EasterSale, "ComTipPopup_EasterSale"},
        {FestivalName::GoldWedgeSale, "ComTipPopup_GoldWedgeSale"},
        {FestivalName::LowPriceWheel, "WheelLowPricePopup"},
        {FestivalName::NewYearSale, "ComNewYearSaleTipPopup"},
    };
    // The first row takes its name from the calendar. VIPStore is in the calendar without a name,
    // and the others are not in it at all; both kinds must end at the built-in name.
    for (const auto& [name, popup] : cases) {
        EXPECT_EQ(config.GetTipPopupName(name), popup) << online::FestivalNameText(name);
    }
    // Asked of the class and not of the parsed configuration: the answer depends on the festival's
    // name alone, whatever the calendar holds.
    EXPECT_FALSE(online::FestivalConfigData::GetEndNotificationEnable(FestivalName::GrandHorse));
    EXPECT_FALSE(online::FestivalConfigData::GetEndNotificationEnable(FestivalName::GoldWedgeSale));
    EXPECT_TRUE(online::FestivalConfigData::GetEndNotificationEnable(FestivalName::StoreSale2));
}

TEST_F(FestivalViewsTest, APackTileShrinksAwayAndIsGone) {
    auto* tile = engine::GameObject::Create("PackTile")->AddComponent<online::FestivalPackControl>();
    // The Ref turns false once the object is destroyed, which a raw pointer could not tell. The
    // tile pointer itself must not be used after that.
    engine::Ref<engine::GameObject> tileObject(tile->gameObject());
    tile->DiappearUiWithAnim();
    tile->DiappearUiWithAnim(); // a second call while it shrinks changes nothing
    // At 0.9 of the time the tile must still exist and be visibly smaller. The next step brings
    // the total to 1.1 of the time, past the end, and one more frame lets the destruction take
    // effect.
    StepSeconds(online::FestivalPackControl::kDisappearTime * 0.9f);
    ASSERT_TRUE(tileObject);
    EXPECT_LT(tileObject->transform()->localScale().x, 0.7f);
    StepSeconds(online::FestivalPackControl::kDisappearTime * 0.2f);
    StepFrames(1);
    EXPECT_FALSE(tileObject);
}

TEST_F(FestivalViewsTest, MapDecorationsFollowTheFestivalsAndTheHorseChoice) {
    auto* map = engine::GameObject::Create("Map")->AddComponent<online::FestivalMainSceneControl>();
    auto* xmas = engine::GameObject::Create("XmasTree");
    auto* vip = engine::GameObject::Create("VipBanner");
    map->m_Decorates = {{FestivalName::ChristmasSale, xmas}, {FestivalName::VIPStore, vip}};
    // Applies the current festival states to the decorations: the tree of the running sale shows,
    // the banner of the finished one is hidden.
    map->InitScene();
    EXPECT_TRUE(xmas->activeSelf());
    EXPECT_FALSE(vip->activeSelf());

    // True hides the decorations while a horse is chosen, and false brings back that of the
    // running festival.
    map->HideDecorateInChooseHorse(true);
    EXPECT_FALSE(xmas->activeSelf());
    map->HideDecorateInChooseHorse(false);
    EXPECT_TRUE(xmas->activeSelf());

    wallClock().Set(festivaltest::December(21));
    // No ForceCheck here: the state change has to travel from the control's own timer through its
    // signal to the map.
    StepSeconds(1.1f); // the periodic check announces the end
    EXPECT_FALSE(xmas->activeSelf());

    map->CheckDressageIntroPopup();
    // The second call must not queue the introduction again; the queue is looked up by popup name
    // and holds one entry.
    map->CheckDressageIntroPopup();
    ASSERT_EQ(global->prepareShowPopups.size(), 1u);
    EXPECT_EQ(global->prepareShowPopups.get("DressageFTUEIntro")->popupName, "DressageFTUEIntro");

    engine::Object::Destroy(map->gameObject());
    StepFrames(1);
    // Sent by hand after the map was destroyed: if the map had stayed connected to the signal,
    // this would call into a dead component.
    festivals->FestivalSateChangeSignal.Dispatch("ChristmasSale", online::FestivalEventProgress::End,
                                                 online::FestivalEventProgress::Begin); // nobody listens
}

TEST_F(FestivalViewsTest, TheRegistryMakesTheChristmasTableClass) {
    // The table text is handed over directly, so no asset is loaded. The typed lookup then has to
    // find a GameChristmasGLD, and the ASSERT stops the test before a null table is used.
    game::GameAssetsControl::InitGLD("ChristmasGLD", "ChristmasGLD\nrow,1\n", "");
    auto* table = game::GameAssetsControl::GetTable<online::GameChristmasGLD>("ChristmasGLD");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->resourcesPath(), "ChristmasGLD");
    EXPECT_EQ(table->GetStartIndexByName("row"), 1);
}

} // namespace festivalviewtest
