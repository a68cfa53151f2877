// The arena layout record, its asset names, the camera presets and the music fades.

#include "game/competition/ArenaEditorControl.h"
#include "game/competition/CameraTool.h"
#include "game/competition/EnumExtend.h"
#include "game/core/EnvironmentData.h"
#include "game/competition/EnvironmentWeather.h"
#include "game/competition/GameSoundControl.h"
#include "game/competition/Vector3Json.h"
#include "runtime/engine/audio/AudioSource.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Random.h"
#include "runtime/json/JsonMapper.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace game;

TEST(ArenaLayoutNames, EveryLayoutValueMapsToItsAssetPath) {
    struct Row {
        std::string got;
        const char* want;
    };
    const Row rows[] = {
        {EnumExtend::GetTrackName(TrackType::Heart), "RouteShape/heartpath"},
        {EnumExtend::GetTrackName(TrackType::S_shape), "RouteShape/Sshape"},
        {EnumExtend::GetTrackName(TrackType::Wave), "RouteShape/Wave"},
        {EnumExtend::GetTrackName(static_cast<TrackType>(10)), ""},
        {EnumExtend::GetObstacleName(ObstacleType::Rod, AppearanceType::A), "Obstacle/Rodobstacle_a"},
        {EnumExtend::GetObstacleName(ObstacleType::Rod, AppearanceType::F), "Obstacle/Rodobstacle_f"},
        {EnumExtend::GetObstacleName(ObstacleType::Trigger, AppearanceType::C), "Obstacle/Triggerobstacle_c"},
        {EnumExtend::GetObstacleName(ObstacleType::Water, AppearanceType::B), "Obstacle/Poolobstacle"},
        {EnumExtend::GetObstacleName(static_cast<ObstacleType>(1), AppearanceType::A), ""},
        {EnumExtend::GetStandName(StandType::None), ""},
        {EnumExtend::GetStandName(StandType::B_1), "Stand/stand_021"},
        {EnumExtend::GetStandName(StandType::C_3), "Stand/stand_033"},
        {EnumExtend::GetStandName(StandType::A), "Stand/stand_001"},
        {EnumExtend::GetDecorationName(DecorationType::None), ""},
        {EnumExtend::GetDecorationName(DecorationType::E), "D/pavilion_05"},
        {EnumExtend::GetParkingLotName(ParkingLotType::None), ""},
        {EnumExtend::GetParkingLotName(ParkingLotType::A), "ParkingLot/parkinglot_001"},
        {EnumExtend::GetGroundName(GroundType::Desert, SceneSize::Middle), "Ground/ground_003_middle"},
        {EnumExtend::GetGroundName(GroundType::Lawn, SceneSize::Large), "Ground/ground_001"},
        {EnumExtend::GetFenceName(FenceType::None, SceneSize::Middle), ""},
        {EnumExtend::GetFenceName(FenceType::Stock, SceneSize::Middle), "Fence/fence_002_middle"},
        {EnumExtend::GetFenceName(FenceType::White, SceneSize::Small), "Fence/fence_001"},
        {EnumExtend::GetAdornName(AdornType::Screen_001), "Adorn/screen_001"},
        {EnumExtend::GetAdornName(AdornType::flag_01), "Adorn/flag_01"},
        {EnumExtend::GetAdornName(AdornType::Lightpole_03), "Adorn/lightpole_03"},
        {EnumExtend::GetAdornName(AdornType::Camera), "Adorn/camera"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.got, row.want);
    }
}

TEST(ArenaLayoutDefaults, EachArenaSizeHasItsPlaces) {
    struct Row {
        SceneSize size;
        size_t stands, pavilions, parkingLots;
    };
    for (Row row : {Row{SceneSize::Small, 6, 4, 1}, Row{SceneSize::Middle, 12, 4, 1}, Row{SceneSize::Large, 0, 0, 0}}) {
        EnvironmentData data = EnvironmentData::CreateData(row.size);
        EXPECT_EQ(data.PlaneSize, row.size);
        EXPECT_EQ(data.GroundType, GroundType::Lawn);
        EXPECT_EQ(data.FenceTypeType, FenceType::White);
        EXPECT_TRUE(data.AdornInfos.empty());
        EXPECT_EQ(data.StandLayout, std::vector<StandType>(row.stands, StandType::None));
        EXPECT_EQ(data.DecorationLayout, std::vector<DecorationType>(row.pavilions, DecorationType::None));
        EXPECT_EQ(data.ParkingLotLayout, std::vector<ParkingLotType>(row.parkingLots, ParkingLotType::None));
    }
}

TEST(ArenaLayoutRecord, ASavedLayoutReadsBackAndMissingMembersKeepDefaults) {
    EnvironmentData data = EnvironmentData::CreateData(SceneSize::Middle);
    data.StandLayout[3] = StandType::C_5;
    AdornInfo adorn;
    adorn.Type = AdornType::Voicebox;
    adorn.Position = {1.5f, 0.0f, -2.0f};
    adorn.EulerAngle = {0.0f, 90.0f, 0.0f};
    data.AdornInfos.push_back(adorn);

    auto back = json::FromJson<EnvironmentData>(json::ToJson(data));
    ASSERT_TRUE(back.ok()) << back.error().ToString();
    const EnvironmentData& read = back.value();
    EXPECT_EQ(read.PlaneSize, SceneSize::Middle);
    EXPECT_EQ(read.StandLayout, data.StandLayout);
    ASSERT_EQ(read.AdornInfos.size(), 1u);
    EXPECT_EQ(read.AdornInfos[0].Type, AdornType::Voicebox);
    EXPECT_FLOAT_EQ(read.AdornInfos[0].Position.z, -2.0f);
    EXPECT_FLOAT_EQ(read.AdornInfos[0].EulerAngle.y, 90.0f);
    EXPECT_FLOAT_EQ(read.AdornInfos[0].Scale.x, 1.0f);

    auto sparse = json::FromJson<AdornInfo>(R"({"Position":{"x":2}})");
    ASSERT_TRUE(sparse.ok());
    EXPECT_EQ(sparse.value().Type, AdornType::Lightpole);
    EXPECT_FLOAT_EQ(sparse.value().Position.x, 2.0f);
    EXPECT_FLOAT_EQ(sparse.value().Scale.y, 1.0f);

    EXPECT_FALSE(json::FromJson<AdornInfo>(R"({"Position":[1,2,3]})").ok());
}

TEST(ArenaLayoutCamera, EntryClipsComeOneOfEachKindPerArenaSize) {
    engine::Random::InitState(7);
    for (int i = 0; i < 40; ++i) {
        std::vector<std::string> small = CameraTool::GetSmallAnim();
        ASSERT_EQ(small.size(), 2u);
        EXPECT_EQ(small[0].rfind("camera@establishing_0", 0), 0u) << small[0];
        EXPECT_GE(small[0].back(), '1');
        EXPECT_LE(small[0].back(), '5');
        EXPECT_EQ(small[1].rfind("camera@crowd_0", 0), 0u) << small[1];
        EXPECT_LE(small[1].back(), '6');
        std::vector<std::string> middle = CameraTool::GetMiddleAnim();
        EXPECT_EQ(middle[0].rfind("camera@establishing_middle_0", 0), 0u) << middle[0];
        EXPECT_EQ(middle[1].rfind("camera@crowd_middle_0", 0), 0u) << middle[1];
    }
}

class ArenaLayoutSoundTest : public hftest::EngineFixture {};

using ArenaWeatherTest = hftest::EngineFixture;

TEST_F(ArenaWeatherTest, TheWeatherIsAddedToTheArenaOnFirstRequestAndIsThenTheSameOne) {
    auto* arena = engine::GameObject::Create("Scene_small")->AddComponent<game::ArenaEditorControl>();
    EXPECT_EQ(arena->gameObject()->GetComponent<game::EnvironmentWeather>(), nullptr);
    game::EnvironmentWeather* weather = arena->environmentWeather();
    ASSERT_NE(weather, nullptr);
    EXPECT_EQ(weather->gameObject(), arena->gameObject());
    EXPECT_EQ(arena->environmentWeather(), weather);
    EXPECT_EQ(arena->gameObject()->GetComponent<game::EnvironmentWeather>(), weather);

    // A copy of the arena answers its own weather.
    auto* copy = engine::Object::Instantiate(arena->gameObject())->GetComponent<game::ArenaEditorControl>();
    ASSERT_NE(copy, nullptr);
    game::EnvironmentWeather* copied = copy->environmentWeather();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->gameObject(), copy->gameObject());
    EXPECT_EQ(copy->environmentWeather(), copied);
}

TEST_F(ArenaLayoutSoundTest, FadesRunOnTheAudioSourceAndObjectsWithoutOneAreLeftAlone) {
    auto* music = engine::GameObject::Create("Music");
    auto* source = music->AddComponent<engine::AudioSource>();
    GameSoundControl::SetVolume(music, 0.3f);
    EXPECT_FLOAT_EQ(source->volume(), 0.3f);
    GameSoundControl::PlayDown(music, 0.5f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    GameSoundControl::PlayUp(music, 0.5f);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    GameSoundControl::SetSoundVolume(music, 0.2f);
    GameSoundControl::ResetVolume(music);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);

    auto* silent = engine::GameObject::Create("Silent");
    GameSoundControl::Cross(silent, 0.0f, 1.0f, 0.5f);
    GameSoundControl::SetVolume(nullptr, 0.5f);
    engine::GameObject::Destroy(music);
    GameSoundControl::PlayUp(silent, 0.1f);
    StepSeconds(0.2f);
}

} // namespace

namespace {

TEST(ArenaLayoutRecord, AnObstacleOfASavedTrackReadsWithItsDefaults) {
    auto read = json::FromJson<game::Obstacle>(R"({"Type":2,"Sizes":[3.5],"Position":0.4,"AppearType":3})");
    ASSERT_TRUE(read.ok()) << read.error().ToString();
    EXPECT_EQ(read.value().Type, game::ObstacleType::Water);
    EXPECT_EQ(read.value().ElementCount, 1);
    EXPECT_FLOAT_EQ(read.value().Height(), 3.5f);
    EXPECT_EQ(read.value().AppearType, game::AppearanceType::C);

    game::Obstacle bare;
    EXPECT_EQ(bare.Sizes, std::vector<float>{0.0f});
    bare.Sizes.clear();
    EXPECT_EQ(bare.Height(), 0.0f);
}

} // namespace
