// The progress document the cloud save uploads: what it carries and when it is written.
#include "online/save/GameGLDtoCDP.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "online/liveops/BEEventControl.h"
#include "online/liveops/BESaveData.h"
#include "online/save/BaaSSaveBridge.h"
#include "online/save/GameGLDtoCDPParts.h"
#include "runtime/json/JsonMapper.h"

#include "runtime/base/ProvidedStandIn.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

class GameGLDtoCDPTest : public goodstest::GoodsWorldTest {};

// The backend save is the trigger here: no cloud-save call is made by the test itself, so text in
// PendingMainData shows that Save wrote the document. Each part is then compared with what its own
// model gives.
TEST_F(GameGLDtoCDPTest, TheDocumentCarriesEachModelsOwnTextAndTheBackendSaveWritesIt) {
    record().set_level(7);
    online::BEEventControl::Instance()->Initialize();
    auto& backend = online::BESaveData::Instance();
    // The code serves as a marker that is looked up in backendJson below.
    backend.MarkCouponUsed("WINTER-2026-GEMS");
    ASSERT_TRUE(backend.Save());

    const std::string& text = online::BaaSSaveBridge::PendingMainData();
    ASSERT_FALSE(text.empty()) << "the backend save writes the cloud copy";
    auto tree = json::ParseTree(text);
    ASSERT_TRUE(tree.ok());
    // Read from the raw tree, since the check is on the JSON null itself.
    EXPECT_TRUE(tree.value()["baasUserId"].is_null()) << "no game-server session yet";
    auto read = json::FromJson<online::GLDtoCDPData>(text);
    ASSERT_TRUE(read.ok());
    const online::GLDtoCDPData& data = read.value();
    EXPECT_EQ(data.curDataJson, record().cdpJson());
    EXPECT_EQ(data.buildingJson, buildings_->DataJson());
    EXPECT_NE(data.backendJson.find("WINTER-2026-GEMS"), std::string::npos);
    EXPECT_EQ(data.dressJson, dress().cdpJson());
    // regex_match must cover the whole text, so a zone or fraction of a second after the time
    // would fail. Only digits and separators are checked, not the order of day and month.
    EXPECT_TRUE(std::regex_match(data.saveTime, std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)")))
        << data.saveTime;
    // Asserted, not expected, because the next line dereferences the optional.
    ASSERT_TRUE(data.ddnaUserId.has_value());
    EXPECT_FALSE(data.ddnaUserId->empty());
}

TEST_F(GameGLDtoCDPTest, WithoutABuildingManagerTheBuildingsAreTheEmptyText) {
    binder().Unbind<game::BuildingStateManager>();
    EXPECT_EQ(online::GameGLDtoCDP::Instance()->GetCurData().buildingJson, "");
}

TEST_F(GameGLDtoCDPTest, TheBuildingsComeThroughTheGamesPartsAndWithoutThemAreLeftAlone) {
    online::GLDtoCDPData data = online::GameGLDtoCDP::Instance()->GetCurData();
    EXPECT_EQ(data.buildingJson, buildings_->DataJson());
    data.plantJson = R"({"inited":true})";
    // Text that cannot be read as buildings, so the same blob gives opposite answers with and
    // without the game's parts.
    data.buildingJson = "not a building record";
    const std::string blob = json::ToJson(data);
    std::string why;
    EXPECT_FALSE(online::GameGLDtoCDP::ReadBlob(blob, &why).has_value());
    // rfind with position 0 tests for a prefix: the reason must start with the name of the failing
    // part.
    EXPECT_EQ(why.rfind("buildingJson: ", 0), 0u) << why;

    // A build of the server layers alone: no feature layer registered its parts.
    const base::ProvidedStandIn<online::GameGLDtoCDPParts> none(nullptr);
    // Proves that parts were registered until now, so the different results below come from taking
    // them away.
    ASSERT_NE(none.previous(), nullptr);
    EXPECT_EQ(online::GameGLDtoCDP::Instance()->GetCurData().buildingJson, "");
    EXPECT_TRUE(online::GameGLDtoCDP::ReadBlob(blob, &why).has_value()) << "the buildings are not read without the game";
}

} // namespace
