// The competition's camera clips: the shipped clips drive the camera along their path for their
// length and let it go; the entry skip stops every cached clip; the award clips follow each other
// into the loop; the shake runs once at a time and gives the camera back; and a visit leaves no
// clip, picture or avatar behind.

#include "game/competition/CameraTool.h"
#include "game/competition/CompetitionUiTools.h"
#include "game/competition/HeadPicTool.h"
#include "game/competition/OpponentPair.h"
#include "game/competition/tests/CompSceneSupport.h"
#include "game/world/GameCameraAniControl.h"
#include "game/world/GameRoleControl.h"
#include "runtime/base/Format.h"
#include "runtime/base/Random.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/HeadlessRenderer.h"
#include "runtime/engine/render/RenderTexture.h"
#include "runtime/engine/render/Texture2D.h"

#include <gtest/gtest.h>

namespace compscenetest {

namespace {

using game::GameCameraAniControl;

// Clips are cached by name, so asking again for a name returns the clip already made. The tests
// below use this to get hold of a clip the scene itself is playing. A new name makes a new clip
// object, which counts in CachedCount().
GameCameraAniControl* CompClipMake(const std::string& name, engine::Transform* parent) {
    return GameCameraAniControl::CreateCameraAnim(name, parent, engine::AnimatorUpdateMode::Normal);
}

// The list holds 6 fixed names, 5 x 2 establishing names and 6 x 2 crowd names, 28 in all. Each
// name must appear once: the cache holds one clip per name, so a repeated name would make the list
// longer than the cache and fail the count check in the first test.
std::vector<std::string> CompClipShippedNames() {
    std::vector<std::string> names = {game::CameraTool::AroundAnim,   game::CameraTool::AroundAnim_Start,
                                      game::CameraTool::AwardAnim_01, game::CameraTool::AwardAnim_02,
                                      game::CameraTool::AwardAnim_loop, game::CameraTool::ShakeAnim};
    for (int i = 1; i <= 5; ++i) {
        // D2 pads the number to two digits, so i = 3 gives "camera@establishing_03" and
        // "camera@establishing_middle_03".
        names.push_back(base::Format("camera@establishing_{0:D2}", i));
        names.push_back(base::Format("camera@establishing_middle_{0:D2}", i));
    }
    for (int i = 1; i <= 6; ++i) {
        names.push_back(base::Format("camera@crowd_{0:D2}", i));
        names.push_back(base::Format("camera@crowd_middle_{0:D2}", i));
    }
    return names;
}

} // namespace

class CompClipTest : public CompSceneWorldTest {
protected:
    // Clips drive the static main camera, so tests that start no competition scene must set one
    // before they play a clip. TearDown takes it back to null, because the setting would otherwise
    // outlive the test's world.
    engine::Camera* CompClipCamera() {
        auto* camera = engine::GameObject::Create("ClipCamera")->AddComponent<engine::Camera>();
        GameCameraAniControl::set_mainCamera(camera);
        return camera;
    }
    // The record's rider and horse, whom the player's head picture shows.
    void CompClipGiveRecordPair() {
        record().set_girl0(game::GameRoleControl::GetRandomRoleData(game::RoleType::Girl_0));
        record().set_horse0(game::GameRoleControl::GetRandomRoleData(game::RoleType::Horse_0));
    }
    // The clip cache and the main camera are static and shared by the tests in this process. They
    // are emptied before the base class tears its world down, so the next test starts with a
    // cached count of zero and no pointer to an old camera.
    void TearDown() override {
        GameCameraAniControl::ClearCache();
        GameCameraAniControl::set_mainCamera(nullptr);
        CompSceneWorldTest::TearDown();
    }
};

// The clips share one camera, so each is played by itself: play, read an early position, run half
// the length, compare, stop. The name is in each message because one loop covers all the clips.
TEST_F(CompClipTest, EveryShippedClipHasALengthAndMovesTheCamera) {
    engine::Camera* camera = CompClipCamera();
    auto* parent = engine::GameObject::Create("ClipRoot")->transform();
    for (const std::string& name : CompClipShippedNames()) {
        GameCameraAniControl* clip = CompClipMake(name, parent);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->Length(), 0.0f) << name;
        clip->Play();
        // One frame lets the clip put the camera on its path. Without it the first position would
        // be wherever the previous clip left the camera, and a clip that stands still could pass.
        StepFrames(1);
        const engine::Vector3 first = camera->transform()->position();
        // Half the length is used because a looping clip is back near its beginning after a full
        // length, which would look like no movement.
        StepSeconds(clip->Length() * 0.5f);
        EXPECT_GT(engine::Vector3::Distance(first, camera->transform()->position()), 0.001f)
            << name << " moves the camera";
        // A clip left running would go on writing to the same camera and spoil the measurement of
        // the next one.
        clip->Stop();
    }
    // Stopping a clip does not take it out of the cache, so after the loop there is one entry for
    // each of the 28 names.
    EXPECT_EQ(GameCameraAniControl::CachedCount(), static_cast<int>(CompClipShippedNames().size()));
}

TEST_F(CompClipTest, AClipDrivesTheCameraForItsLengthThenLetsItGo) {
    engine::Camera* camera = CompClipCamera();
    auto* parent = engine::GameObject::Create("ClipRoot")->transform();
    // The parent is moved 10 units along x so that the checks can tell a path under the parent
    // from one in world space: the expected start (10, 5, 8) is the local point (0, 5, 8).
    parent->set_position({10.0f, 0.0f, 0.0f});
    GameCameraAniControl* clip = CompClipMake(game::CameraTool::AwardAnim_01, parent);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(CompClipMake(game::CameraTool::AwardAnim_01, parent), clip) << "cached by name";
    // The steps below are worked out from this length, so the test stops here if the clip is
    // changed. At 1.0 s it is half way, and at 1.0 + 1.2 = 2.2 s it is past its end.
    ASSERT_FLOAT_EQ(clip->Length(), 2.0f);

    clip->Play();
    StepFrames(1);
    // The frame just stepped has already moved the camera a little along the path, hence the wide
    // tolerance of 0.2. The resting position further down is checked to 0.01.
    EXPECT_NEAR(engine::Vector3::Distance(camera->transform()->position(), {10.0f, 5.0f, 8.0f}), 0.0f, 0.2f)
        << "the start of the path, under the clip's parent";
    StepSeconds(1.0f);
    EXPECT_TRUE(clip->isPlaying());
    const engine::Vector3 half = camera->transform()->position();
    // The height falls from 5 at the start to 3 at the end, so the middle of the clip should be
    // near (5 + 3) / 2 = 4.
    EXPECT_NEAR(half.y, 4.0f, 0.25f) << "half way down";
    StepSeconds(1.2f);
    EXPECT_FALSE(clip->isPlaying()) << "the clip ends with its length";
    EXPECT_NEAR(engine::Vector3::Distance(camera->transform()->position(), {10.0f, 3.0f, 5.0f}), 0.0f, 0.01f)
        << "the camera rests at the end of the path";

    // The camera is put by hand at a place off the path. If the ended clip still wrote its last
    // pose, the next frames would pull the camera back to (10, 3, 5). The comparison afterwards is
    // exact because nothing may touch the position.
    camera->transform()->set_position({-3.0f, 1.0f, 0.0f});
    StepSeconds(0.5f);
    EXPECT_EQ(camera->transform()->position(), (engine::Vector3{-3.0f, 1.0f, 0.0f})) << "a stopped clip lets go";

    GameCameraAniControl* loop = CompClipMake(game::CameraTool::AwardAnim_loop, parent);
    loop->Play();
    // After two and a half lengths a clip that plays once would have ended long ago, so still
    // playing means that it wrapped round.
    StepSeconds(loop->Length() * 2.5f);
    EXPECT_TRUE(loop->isPlaying()) << "the award loop keeps running";
}

TEST_F(CompClipTest, TheSkipStopsEveryCachedClip) {
    game::CompetitionSceneManager& scene = StartScene(10);
    ChooseLevel(1);
    StepSeconds(0.5f);
    // The size is asserted first because the lines below index into the list.
    ASSERT_EQ(scene.EnterCameraClips().size(), 2u);
    ASSERT_TRUE(scene.EnterCameraClips()[0]);
    EXPECT_TRUE(scene.EnterCameraClips()[0]->isPlaying()) << "the establishing shot runs";
    EXPECT_EQ(GameCameraAniControl::mainCamera(), scene._mainCamera.get());
    // This clip is not one of the scene's two entry clips and is known to the scene only through
    // the shared cache. It shows whether the skip goes through the cache or just through the
    // scene's own list.
    GameCameraAniControl* other = CompClipMake(game::CameraTool::AwardAnim_loop, scene._cameraAnimRoot.get());
    other->Play();

    scene.ProcessJump(true);
    for (const auto& clip : scene.EnterCameraClips()) {
        ASSERT_TRUE(clip);
        EXPECT_FALSE(clip->isPlaying());
    }
    EXPECT_FALSE(other->isPlaying()) << "every cached clip stops, not only the entry clips";
    // Stopping the clips must not leave the entrance waiting for one of them to finish; the scene
    // still has to reach the run.
    ASSERT_TRUE(StepUntilPlay()) << "the sequence goes on to the run";
}

TEST_F(CompClipTest, TheEntranceShowsBothEntryClipsOneAfterTheOther) {
    game::CompetitionSceneManager& scene = StartScene(10);
    ChooseLevel(1);
    StepFrames(2);
    ASSERT_EQ(scene.EnterCameraClips().size(), 2u);
    // The two clips are held by Ref across the long stretches of stepping that follow, in which
    // the scene is free to manage its own clips.
    engine::Ref<GameCameraAniControl> establishing = scene.EnterCameraClips()[0];
    engine::Ref<GameCameraAniControl> crowd = scene.EnterCameraClips()[1];
    EXPECT_TRUE(establishing->isPlaying());
    EXPECT_FALSE(crowd->isPlaying());
    // StepWhile steps as long as the condition holds and fails when the time limit passes first.
    // The limit is the clip's own length plus one second of slack for the change to the next clip.
    ASSERT_TRUE(StepWhile([&] { return !crowd->isPlaying(); }, establishing->Length() + 1.0f));
    EXPECT_FALSE(establishing->isPlaying());
    ASSERT_TRUE(StepWhile([&] { return crowd->isPlaying(); }, crowd->Length() + 1.0f));
    // When the crowd clip ends, the camera is no longer driven by a clip but hangs under the
    // rider, so it moves along with the rider's transform.
    EXPECT_EQ(scene._mainCamera->transform()->parent(), scene.playerMoveControl->transform())
        << "the close-up of the rider follows";
    ASSERT_TRUE(StepUntilPlay());
    EXPECT_EQ(GameCameraAniControl::CreateCameraAnim(game::CameraTool::AroundAnim, nullptr,
                                                     engine::AnimatorUpdateMode::Normal)
                  ->Length(),
              3.0f);
}

TEST_F(CompClipTest, TheShakeRunsOnceAtATimeAndGivesTheCameraBack) {
    game::CompetitionSceneManager& scene = StartScene(10);
    ChooseLevel(1);
    ASSERT_TRUE(StepUntilPlay());
    StepSeconds(1.2f); // the camera has settled behind the rider
    engine::Transform* cam = scene._mainCamera->transform();
    engine::Transform* parent = cam->parent();
    // The local position is remembered, not the world position: the rider goes on moving during
    // the shake, so the place relative to the parent is the one value that can be compared
    // afterwards.
    const engine::Vector3 before = cam->localPosition();

    scene.PlayShake();
    // The scene gets one frame to take up the request before its shake state, its clip and the
    // camera's new parent are read.
    StepFrames(1);
    ASSERT_TRUE(scene.isInShake);
    ASSERT_TRUE(scene.shakeAnim);
    // For the time of the shake the camera hangs under a temporary root. This is why the old
    // parent and the local position were saved above.
    EXPECT_EQ(cam->parent(), scene._cameraTempRoot.get());
    // Kept for two comparisons: the ignored second request must not swap the clip, and the later
    // shake must use this same clip again.
    engine::Ref<GameCameraAniControl> shake = scene.shakeAnim;
    StepSeconds(0.2f);
    scene.PlayShake(); // ignored: one runs
    EXPECT_EQ(scene.shakeAnim.get(), shake.get());

    // The 2 second limit turns a shake that never ends into a failed test, not an endless loop.
    ASSERT_TRUE(StepWhile([&] { return scene.isInShake; }, 2.0f));
    EXPECT_EQ(cam->parent(), parent) << "the camera goes back to its parent";
    EXPECT_NEAR(engine::Vector3::Distance(cam->localPosition(), before), 0.0f, 0.01f)
        << "and to its place behind the moving rider";
    EXPECT_FALSE(shake->isPlaying());
    // A request that had been queued instead of dropped would start its shake during this half
    // second and set the flag again.
    StepSeconds(0.5f);
    EXPECT_FALSE(scene.isInShake) << "the ignored shake did not start later";

    scene.PlayShake();
    StepFrames(1);
    EXPECT_TRUE(scene.isInShake) << "a new shake after the first";
    EXPECT_EQ(scene.shakeAnim.get(), shake.get()) << "the shake clip is made once";
}

// The award sequence is entered straight from the run, and the three clips are then sampled at
// moments that fall well inside each part.
TEST_F(CompClipTest, TheAwardClipsPlayInOrderIntoTheLoop) {
    game::CompetitionSceneManager& scene = StartScene(10);
    ChooseLevel(1);
    ASSERT_TRUE(StepUntilPlay());
    // The run was not finished, so no ranking has been worked out. Second place is set by hand
    // before SwitchToAward so that the awards have a podium place to show.
    data_->CurLevelRanking = 2;
    scene.SwitchToAward();
    EXPECT_EQ(scene._curGameStatus, game::GameStatus::Awards);
    engine::Transform* root = scene._cameraAnimRoot.get();
    // The clips are asked for by the names and root the scene uses. Because of the cache both
    // sides hold the same three objects, whichever asks first, and isPlaying() tells what the
    // scene is doing.
    engine::Ref<GameCameraAniControl> first = CompClipMake(game::CameraTool::AwardAnim_01, root);
    engine::Ref<GameCameraAniControl> second = CompClipMake(game::CameraTool::AwardAnim_02, root);
    engine::Ref<GameCameraAniControl> loop = CompClipMake(game::CameraTool::AwardAnim_loop, root);
    StepFrames(1);

    struct Step {
        float seconds;
        bool first, second, loop;
    };
    // The waits add up to 0.5, 2.5, 4.5 and 14.5 s. The first clip is 2 s long, so 0.5 falls
    // inside it and 2.5 inside the second; by 4.5 the loop has taken over, and the last 10 s show
    // that it does not end. In each row exactly one clip plays, so an overlap fails too.
    const std::vector<Step> steps = {
        {0.5f, true, false, false},
        {2.0f, false, true, false},
        {2.0f, false, false, true},
        {10.0f, false, false, true},
    };
    for (const Step& step : steps) {
        StepSeconds(step.seconds);
        EXPECT_EQ(first->isPlaying(), step.first);
        EXPECT_EQ(second->isPlaying(), step.second);
        EXPECT_EQ(loop->isPlaying(), step.loop);
    }
}

TEST_F(CompClipTest, TheWalkToTheStartEndsWithTheRiderStandingAndItsClipGone) {
    game::CompetitionSceneManager& scene = StartScene(10);
    ChooseLevel(1);
    ASSERT_TRUE(StepUntilPlay());
    scene._curGameStatus = game::GameStatus::End; // the run no longer moves the rider
    // The coroutine is started by hand, outside its usual place in the sequence, so that the walk
    // can be looked at alone.
    scene.StartCoroutine(scene.MoveToStartPos(), "MoveToStartPos");
    StepFrames(1);
    // The walk has already created this clip, so the call returns the cached one and does not
    // start another. The next checks confirm that it exists and is playing.
    engine::Ref<GameCameraAniControl> walk = CompClipMake(game::CameraTool::AroundAnim_Start, nullptr);
    ASSERT_TRUE(walk);
    EXPECT_TRUE(walk->isPlaying());
    StepSeconds(4.5f);
    // A Ref turns false once its object is destroyed, so this checks that the clip object is gone
    // and not just stopped.
    EXPECT_FALSE(walk) << "destroyed when the walk ends";
    const engine::Vector3 start = scene.TrackManager->GetPoint(0.0f);
    // The rider starts 4 units behind the start point and walks 4 s at 0.917 units per second,
    // which is 3.668 units, so it stops about 0.33 short. With the tolerance of 0.4, any distance
    // up to 0.73 passes.
    EXPECT_NEAR(engine::Vector3::Distance(scene.playerMoveControl->transform()->position(), start), 0.33f, 0.4f)
        << "4 units back, walked 4 x 0.917";
}

TEST_F(CompClipTest, TheFinishLineShotFilmsFromTheFlagAndGivesTheCameraBack) {
    game::CompetitionSceneManager& scene = StartScene(10);
    ChooseLevel(1);
    ASSERT_TRUE(StepUntilPlay());
    engine::Transform* cam = scene._mainCamera->transform();
    engine::Transform* parent = cam->parent();
    scene.StartCoroutine(scene.FinishLineAnim(), "FinishLineAnim");
    StepFrames(1);
    ASSERT_NE(scene.TrackManager->EndFlag(), nullptr);
    // During the shot the camera is a child of the flag, so the local position compared below is
    // measured from the flag.
    EXPECT_EQ(cam->parent(), scene.TrackManager->EndFlag()->transform());
    // The two waits stand on either side of the end of the shot: 2.9 s in, the camera has nearly
    // reached its last position but still films; at 3.2 s it must be back under the parent it had
    // before.
    StepSeconds(2.9f);
    EXPECT_NEAR(engine::Vector3::Distance(cam->localPosition(), game::CameraTool::FinishCameraEndPos), 0.0f, 0.1f)
        << "the shot closes in on the flag";
    StepSeconds(0.3f);
    EXPECT_EQ(cam->parent(), parent);
}

// The test collects Refs to what the visit created, destroys the scene object and then checks that
// each Ref has turned false. Emptying the containers alone would not satisfy it.
TEST_F(CompClipTest, AVisitLeavesNoClipPictureOrAvatarBehind) {
    CompClipGiveRecordPair();
    game::CompetitionSceneManager& scene = StartScene(10);
    ASSERT_TRUE(StepWhile([&] { return !scene.initOver; }, 2.0f));
    ChooseLevel(1);
    ASSERT_TRUE(StepUntilPlay());
    scene.PlayShake();
    StepFrames(2);
    // More than the two entry clips must be cached, the shake among them, or the later check for
    // an empty cache would prove little.
    ASSERT_GT(GameCameraAniControl::CachedCount(), 2);
    ASSERT_TRUE(data_->MainRoleTexture);
    ASSERT_EQ(data_->OpponentsHeadPicMap.size(), 7u);
    // The handles are copied out because the map is emptied with the visit. With the main role,
    // Marisol and the 7 opponents there are 9 pictures to follow.
    std::vector<engine::Ref<engine::Texture2D>> pictures = {data_->MainRoleTexture, data_->MarisolAvatar};
    for (const auto& [name, texture] : data_->OpponentsHeadPicMap) {
        pictures.push_back(texture);
    }
    std::vector<engine::Ref<game::GameRoleControl>> avatars;
    for (const game::OpponentPair& pair : scene.HorseAndGirlPairs()) {
        avatars.push_back(pair.Girl);
        avatars.push_back(pair.Horse);
    }
    // Four pairs with a rider and a horse each make 8 avatars. The count guards against an empty
    // list, with which the loop at the end would pass without checking anything.
    ASSERT_EQ(avatars.size(), 8u);
    engine::Ref<GameCameraAniControl> entry = scene.EnterCameraClips()[0];

    engine::Object::Destroy(scene.gameObject());
    // The frames give the destruction of the scene object, and the clean-up it sets off, time to
    // take effect before the Refs are read.
    StepFrames(2);
    EXPECT_EQ(GameCameraAniControl::CachedCount(), 0);
    EXPECT_FALSE(entry);
    EXPECT_EQ(engine::Object::FindObjectsOfType<GameCameraAniControl>(true).size(), 0u) << "no clip object left";
    for (const auto& picture : pictures) {
        EXPECT_FALSE(picture) << "every head picture is destroyed";
    }
    for (const auto& avatar : avatars) {
        EXPECT_FALSE(avatar) << "every display pair's avatar is destroyed";
    }
    EXPECT_TRUE(data_->OpponentsHeadPicMap.empty());
    EXPECT_TRUE(data_->OpponentsTextureQueue.empty());
    EXPECT_EQ(engine::Object::FindObjectOfType<game::HeadPicTool>(true), nullptr);
}

namespace {

// The two colours differ clearly and are fully opaque, so a probed pixel tells horse, rider and
// transparent background apart.
const engine::Color kCompClipHorseColour(0.5f, 0.3f, 0.1f, 1.0f);
const engine::Color kCompClipGirlColour(0.9f, 0.6f, 0.7f, 1.0f);

// Paints what the tool's camera would see of a posed pair: the horse over the lower rows, the
// rider over a block above it; only avatars on the drawn layer count.
void CompClipPaintPair(engine::Camera& camera, engine::RenderTexture* target) {
    // The hook is called for cameras in general, so it paints just for the tool's own render
    // camera. The tool is looked up, not taken from Instance(), so that drawing does not itself
    // bring a tool into being.
    game::HeadPicTool* tool = engine::Object::FindObjectOfType<game::HeadPicTool>(true);
    if (target == nullptr || tool == nullptr || &camera != tool->_renderCamera.get()) {
        return;
    }
    // A root counts as drawn when at least one direct child is active and its layer's bit is set
    // in the culling mask: layer 8, for example, needs bit 1 << 8 = 256. A null root gives false
    // because the loop is never entered.
    auto drawn = [&camera](engine::Transform* root) {
        for (int i = 0; root != nullptr && i < root->childCount(); ++i) {
            engine::GameObject* go = root->GetChild(i)->gameObject();
            if (go->activeSelf() && (camera.cullingMask() & (1 << go->layer())) != 0) {
                return true;
            }
        }
        return false;
    };
    // The horse covers x 8 to 23 and y 0 to 9, the rider x 12 to 17 and y 10 to 21. The blocks do
    // not overlap, so the order of painting does not matter; the probes in the picture test rely
    // on these numbers.
    if (drawn(tool->_horseRoot.get())) {
        target->Fill(engine::RectInt(8, 0, 16, 10), kCompClipHorseColour);
    }
    if (drawn(tool->_girlRoot.get())) {
        target->Fill(engine::RectInt(12, 10, 6, 12), kCompClipGirlColour);
    }
}

} // namespace

class CompClipHeadPicTest : public CompSceneWorldTest {
protected:
    void SetUp() override {
        CompSceneWorldTest::SetUp();
        hook_ = engine::HeadlessRenderer::Get().AddDrawHook(CompClipPaintPair);
    }
    // The renderer is global, so a hook left behind would run in later tests. It is removed by the
    // id from AddDrawHook before the tool is released, since the hook reads the tool's camera and
    // roots.
    void TearDown() override {
        engine::HeadlessRenderer::Get().RemoveDrawHook(hook_);
        game::HeadPicTool::Release();
        CompSceneWorldTest::TearDown();
    }
    int hook_ = 0;
};

TEST_F(CompClipHeadPicTest, AHeadPictureHasATransparentBackgroundAndThePairsPixels) {
    game::HeadPicTool* tool = game::HeadPicTool::Instance();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(game::HeadPicTool::Instance(), tool) << "one tool per world";
    tool->SetRect(0, 0, 32, 32);
    const game::RoleData girl = game::GameRoleControl::GetRandomRoleData(game::RoleType::Girl_0);
    const game::RoleData horse = game::GameRoleControl::GetRandomRoleData(game::RoleType::Horse_0);

    game::OpponentPair pair;
    // The last argument decides what becomes of the posed pair. With false the avatars are kept
    // and handed back through `pair`; with true, as in the second picture below, `cleared` stays
    // empty.
    engine::Ref<engine::Texture2D> picture(tool->TakeCompetitionInfoPhoto(girl, horse, &pair, false, false));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 32);
    EXPECT_EQ(picture->height(), 32);
    EXPECT_EQ(picture->wrapMode(), engine::TextureWrapMode::Clamp);
    struct Probe {
        int x, y;
        engine::Color expected;
    };
    // The probes take two opposite corners and a point left of the blocks, which must have alpha
    // 0, then two points in the horse's block and one in the rider's.
    const std::vector<Probe> probes = {
        {0, 0, engine::Color(0, 0, 0, 0)},   {31, 31, engine::Color(0, 0, 0, 0)},
        {2, 20, engine::Color(0, 0, 0, 0)},  {10, 5, kCompClipHorseColour},
        {20, 2, kCompClipHorseColour},       {14, 15, kCompClipGirlColour},
    };
    for (const Probe& p : probes) {
        const engine::Color got = picture->GetPixel(p.x, p.y);
        EXPECT_NEAR(got.r, p.expected.r, 0.02f) << p.x << "," << p.y;
        EXPECT_NEAR(got.g, p.expected.g, 0.02f) << p.x << "," << p.y;
        EXPECT_NEAR(got.b, p.expected.b, 0.02f) << p.x << "," << p.y;
        EXPECT_NEAR(got.a, p.expected.a, 0.01f) << p.x << "," << p.y;
    }
    ASSERT_TRUE(pair.Girl);
    ASSERT_TRUE(pair.Horse);
    EXPECT_FALSE(pair.Girl->gameObject()->activeSelf()) << "kept pairs come back hidden";
    EXPECT_FALSE(pair.Horse->gameObject()->activeSelf());

    game::OpponentPair cleared;
    engine::Ref<engine::Texture2D> second(tool->TakeCompetitionInfoPhoto(girl, horse, &cleared, false, true));
    ASSERT_TRUE(second);
    EXPECT_FALSE(cleared.Girl);
    EXPECT_FALSE(cleared.Horse);
    EXPECT_EQ(tool->_horseRoot->childCount(), 1) << "only the kept pair's horse stays under the tool";
    // The same horse pixel in both pictures shows that clearing the pair comes after the drawing
    // and does not cost the picture its horse.
    EXPECT_EQ(second->GetPixel(10, 5), picture->GetPixel(10, 5));

    // The raw pointer cannot tell whether its object still exists, so a Ref is taken before the
    // release.
    engine::Ref<game::HeadPicTool> toolRef(tool);
    game::HeadPicTool::Release();
    StepFrames(1);
    EXPECT_FALSE(toolRef);
}

TEST_F(CompClipHeadPicTest, TheSceneHandsEveryOpponentAPictureAndKeepsThemForARetry) {
    record().set_girl0(game::GameRoleControl::GetRandomRoleData(game::RoleType::Girl_0));
    record().set_horse0(game::GameRoleControl::GetRandomRoleData(game::RoleType::Horse_0));
    game::CompetitionSceneManager& scene = StartScene(10);
    ASSERT_TRUE(StepWhile([&] { return !scene.initOver; }, 2.0f));
    ASSERT_TRUE(data_->MainRoleTexture);
    EXPECT_EQ(data_->MainRoleTexture->GetPixel(0, 0).a, 0.0f) << "transparent around the pair";
    EXPECT_TRUE(data_->MarisolAvatar);
    EXPECT_EQ(data_->OpponentsTextureQueue.size(), 7u);
    ASSERT_EQ(scene.HorseAndGirlPairs().size(), 4u) << "the player and three riders";
    // Each of the four display slots must hold exactly two children, the horse and the rider of
    // its pair.
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(scene._opponentRoot->transform()->GetChild(slot)->childCount(), 2) << "slot " << slot;
    }
    EXPECT_EQ(engine::Object::FindObjectOfType<game::HeadPicTool>(true), nullptr) << "released when done";

    ChooseLevel(1);
    ASSERT_EQ(data_->OpponentsHeadPicMap.size(), 7u);
    // This is a copy of the map from names to pictures, taken before the opponents are ordered
    // again, so the later comparison sees a change in either.
    const auto first = data_->OpponentsHeadPicMap;
    // The pictures wait in a queue until a level is chosen and are then found by the rider's name.
    // The UI helper must return the very same texture, not a second one.
    for (const game::OpponentData* rider : data_->CurLevelOppent) {
        EXPECT_NE(data_->GetOpponentHeadPic(rider->Name), nullptr) << rider->Name;
        EXPECT_EQ(game::CompetitionUiTools::OpponentTexture(*data_, rider->Name),
                  data_->GetOpponentHeadPic(rider->Name));
    }
    EXPECT_EQ(game::CompetitionUiTools::MainRoleTexture(*data_), data_->MainRoleTexture.get());

    const std::vector<game::OpponentData*> riders = data_->CurLevelOppent;
    // The fixed seed makes the draws the same on each run, so a failure can be repeated.
    base::Random random(7);
    data_->OrderLevelOpponents(riders, false, random);
    EXPECT_EQ(data_->OpponentsHeadPicMap, first) << "a retry shows the same faces";
}

} // namespace compscenetest
