// The wheel popups' scene: the slot views standing at their angles, the 3D wheel with its avatar
// beside it, the UI wheel and needle following the 3D ones through a spin that ends with the rolled
// slot under the needle, the spin button off while the wheel turns, and the 3D wheel gone with the
// popup however it closes.

#include "game/core/GameRecordStateModel.h"
#include "game/store/wheels/GameBuyPremiumWheelSignal.h"
#include "game/store/wheels/GamePremiumWheelPopup.h"
#include "game/store/wheels/GameSpinWheelPopupControl.h"
#include "game/store/wheels/GameWheelDataControl.h"
#include "game/store/wheels/GameWheelItem.h"
#include "game/store/wheels/SpinWheelRewardPopup.h"
#include "game/store/wheels/tests/WheelTestSupport.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ScreenTouch.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/AnimatorStateInfo.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/Rigidbody.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/Text.h"
#include "studio/ui/MirraUISignals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Brings an angle into 0 to 360 so that two spellings of the same turn compare equal. fmod keeps
// the sign of its input, so -30 stays -30 and needs 360 added to become 330.
float Degrees360(float a) {
    const float r = std::fmod(a, 360.0f);
    return r < 0.0f ? r + 360.0f : r;
}

// Stores both avatars and a daily spin that is due, so that a test can show the daily wheel
// straight away. Tests of the premium wheel change the state and the time afterwards.
class WheelSceneTest : public wheeltest::WheelWorldTest {
protected:
    void SetUp() override {
        WheelWorldTest::SetUp();
        // The daily wheel takes the horse and the premium wheel the girl from the record, so both
        // need a role type and a template before a popup opens.
        game::RoleData horse;
        horse.roleType = game::RoleType::Horse_0;
        horse.basicTemplate = game::GameRoleControl::kHorseTemplate;
        record().set_horse0(horse);
        game::RoleData girl;
        girl.roleType = game::RoleType::Girl_0;
        girl.basicTemplate = game::GameRoleControl::kGirlTemplate;
        record().set_girl0(girl);
        record().set_IsCanShowSpinWheel(true);
        record().set_SpinWheelState(0);
        // One second in the past, so the daily spin is already due.
        record().set_NextDailySpinTime(record().nowTime().AddSeconds(-1));
        // Saved here because the tests compare against Reloaded(), which reads the stored state
        // and not the one in memory.
        record().SaveState();
    }
    // Opens a popup through the popup manager and steps 30 frames so that it can build its slots
    // and its 3D wheel. The result is null if the popup is missing or of another type, so callers
    // assert it before use.
    template <class T> T* Show(const char* name) {
        auto* popup = dynamic_cast<T*>(game::ComPopupManager::Instance()->ShowPopupWithBase(name, game::PrePopHideType::HideAll));
        StepFrames(30);
        return popup;
    }
};

TEST_F(WheelSceneTest, TheDailyWheelShowsItsSlotsAndTheHorseBesideThe3DWheel) {
    auto* wheel = Show<game::GameSpinWheelPopupControl>(game::GameSpinWheelPopupControl::kTemplateName);
    ASSERT_NE(wheel, nullptr);
    ASSERT_EQ(wheel->m_ItemList.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        game::GameWheelItem* view = wheel->m_ItemList[static_cast<std::size_t>(i)].get();
        ASSERT_NE(view, nullptr) << i;
        EXPECT_EQ(view->transform()->parent(), wheel->itemParent.get());
        // Twelve slots stand 30 degrees apart, turning the negative way: slot 1 is at -30, which
        // reads as 330, and slot 11 at -330, which reads as 30.
        EXPECT_NEAR(Degrees360(view->transform()->localEulerAngles().z), Degrees360(-30.0f * i), 0.01f) << i;
    }
    EXPECT_EQ(wheel->m_ItemList[0]->ShownText(), "+150");
    EXPECT_EQ(wheel->m_ItemList[0]->m_Count, 150);

    ASSERT_TRUE(wheel->SpinWheel3DCollider);
    ASSERT_TRUE(wheel->spinCollider);
    ASSERT_TRUE(wheel->needleCollider);
    auto* camera = wheel->SpinWheel3DCollider->GetComponentInChildren<engine::Camera>(true);
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->targetTexture(), nullptr);
    // Compares the texture objects themselves: the picture in the popup has to be the very texture
    // the camera renders into, or the 3D wheel would not show.
    EXPECT_EQ(wheel->render3DUi->texture().get(), camera->targetTexture()) << "the popup shows what the 3D camera renders";
    EXPECT_EQ(camera->transform()->localPosition(), (engine::Vector3{-0.82f, 1.3f, -2.0f}));
    ASSERT_TRUE(wheel->roleControl);
    // The avatar hangs under the 3D wheel's object, so its position and angle are local to it and
    // it goes away together with it.
    EXPECT_TRUE(wheel->roleControl->transform()->IsChildOf(wheel->SpinWheel3DCollider->transform()));
    EXPECT_NEAR(Degrees360(wheel->roleControl->transform()->localEulerAngles().y), Degrees360(-134.0f), 0.01f);
    EXPECT_EQ(wheel->roleControl->selfRoleData.roleType, game::RoleType::Horse_0);
}

// Follows one spin from the tap to the stop. The 3D wheel leads and the UI wheel copies its angle,
// so both are compared in mid-turn and again at rest.
TEST_F(WheelSceneTest, TheSpinButtonTurnsBothWheelsUntilTheRolledSlotIsUnderTheNeedle) {
    const int coins = record().coinNum();
    auto* wheel = Show<game::GameSpinWheelPopupControl>(game::GameSpinWheelPopupControl::kTemplateName);
    ASSERT_NE(wheel, nullptr);
    engine::Button* button = wheel->spinBtn.get();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->enabled());
    std::string why;
    // Taps at the button's place on the screen instead of calling its handler, so the touch path
    // is tested too; when the tap cannot be made, the reason comes back in the string.
    ASSERT_TRUE(game::ScreenTouch::Tap(button->gameObject(), &why)) << why;
    StepFrames(3);
    EXPECT_TRUE(wheel->spinning) << "a tap at the spin button's place spins the wheel";
    // The stored coins already include the 150 while the wheel still turns, so the prize does not
    // depend on the spin being watched to its end.
    EXPECT_EQ(Reloaded().coinNum, coins + 150) << "the daily reward is stored when the spin starts";
    StepSeconds(3.0f);
    EXPECT_FALSE(button->enabled()) << "no second spin while the wheel turns";
    EXPECT_GT(wheel->blurUi->alpha(), 0.0f) << "the motion blur shows mid-spin";
    const float mid = wheel->spinCollider->localEulerAngles().z;
    EXPECT_NEAR(Degrees360(wheel->spinUITransform->localEulerAngles().z), Degrees360(mid), 0.01f);
    // The 3D needle is turned by hand to an angle the test knows, then one frame is enough for the
    // UI needle to take it over.
    wheel->needleCollider->set_localEulerAngles({0.0f, 0.0f, 12.0f});
    StepFrames(1);
    EXPECT_NEAR(wheel->needleUITransform->localEulerAngles().z, 12.0f, 0.01f) << "the UI needle copies the 3D one";

    // The daily wheel closes by itself after its prize, so the wait also ends when the popup is
    // gone. The assertion after it then fails cleanly instead of reading a destroyed object.
    engine::Ref<game::GameSpinWheelPopupControl> held(wheel);
    StepUntil([&] { return !held || !held->spinning; }, 30);
    ASSERT_TRUE(held);
    // m_AngleArray gives the resting angle of each slot and itemNumber the rolled one, so this
    // ties the visible stop to the roll. The UI wheel must rest at the same angle.
    EXPECT_NEAR(Degrees360(held->spinCollider->localEulerAngles().z), Degrees360(held->m_AngleArray[held->itemNumber]), 0.01f);
    EXPECT_NEAR(Degrees360(held->spinUITransform->localEulerAngles().z), Degrees360(held->m_AngleArray[held->itemNumber]), 0.01f);
    EXPECT_FLOAT_EQ(held->blurUi->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(held->needleCollider->gameObject()->GetComponent<engine::Rigidbody>()->angularDrag(), 50.0f);
}

TEST_F(WheelSceneTest, ClosingMidSpinShowsTheRewardAtOnceAndTakesThe3DWheelAway) {
    auto* wheel = Show<game::GameSpinWheelPopupControl>(game::GameSpinWheelPopupControl::kTemplateName);
    ASSERT_NE(wheel, nullptr);
    // Invokes the click directly, since only the closing matters here and not the touch path.
    wheel->spinBtn->onClick().Invoke();
    StepSeconds(1.0f);
    // Taken before the close, because afterwards the popup that holds these members may be gone
    // itself.
    engine::Ref<engine::GameObject> wheel3D = wheel->SpinWheel3DCollider;
    ASSERT_TRUE(wheel3D);
    engine::Ref<engine::RawImage> picture = wheel->render3DUi;
    wheel->CloseBtnClick();
    StepSeconds(1.0f);
    EXPECT_FALSE(picture->gameObject()->activeSelf());
    EXPECT_NE(engine::Object::FindObjectOfType<game::SpinWheelRewardPopup>(), nullptr);
    // The 3D wheel must be destroyed, not just hidden, once the popup has closed.
    EXPECT_FALSE(wheel3D.IsAlive());
}

// The shipped animators: the avatar's celebration and the popup's close animation.
TEST_F(WheelSceneTest, TheDailyWheelCelebratesItsStopAndTheCloseButtonsTapSendsTheHorseOff) {
    // Points the loader at the shipped resources, because the animator states named below come
    // from their animators.
    engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
    // The popups hear their buttons through the game's button signal, as in the program.
    binder().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
    auto* wheel = Show<game::GameSpinWheelPopupControl>(game::GameSpinWheelPopupControl::kTemplateName);
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(wheel->starParticle);
    ASSERT_TRUE(wheel->mask);
    ASSERT_TRUE(wheel->closeBtn);
    ASSERT_TRUE(wheel->roleControl);
    ASSERT_TRUE(wheel->roleControl->roleAnim);
    EXPECT_FALSE(wheel->starParticle->activeSelf());
    EXPECT_FALSE(wheel->mask->activeSelf());
    std::string why;
    ASSERT_TRUE(game::ScreenTouch::Tap(wheel->spinBtn->gameObject(), &why)) << why;
    engine::Ref<game::GameSpinWheelPopupControl> held(wheel);
    // The stars coming on mark the stop. A popup that vanished also ends the wait, and the
    // assertion below tells the two apart.
    ASSERT_TRUE(StepUntil([&] { return !held || held->starParticle->activeSelf(); }, 30))
        << "the wheel never stopped";
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->mask->activeSelf()) << "the overlay shows at the stop";
    // The animator needs one frame to enter the state it was asked to play.
    StepFrames(1);
    EXPECT_TRUE(held->roleControl->roleAnim->GetCurrentAnimatorStateInfo(0).IsName("wheel_happy"));

    // Before the prize shows the player closes it.
    engine::Ref<engine::GameObject> close = held->closeBtn;
    ASSERT_TRUE(game::ScreenTouch::Tap(close.get(), &why)) << why;
    // Two frames are enough for the tap to start the close, but not for the popup to be destroyed,
    // so its parts can still be inspected.
    StepFrames(2);
    ASSERT_TRUE(held) << "the closing sequence runs before the popup goes";
    EXPECT_TRUE(held->m_InClosePopup) << "the tap on the close button started the close";
    EXPECT_FALSE(held->starParticle->activeSelf()) << "the stars go as it closes";
    EXPECT_FALSE(close->activeSelf()) << "the close button is hidden as it closes";
    EXPECT_TRUE(held->wheelAnimator->GetCurrentAnimatorStateInfo(0).IsName("spinwheel_out"));
    // Keeps its own reference to the horse, so the walk can be checked without going through the
    // closing popup.
    engine::Ref<game::GameRoleControl> horse = held->roleControl;
    // Stops the clock where the walk ends: by then the horse has reached x = -4 and must still
    // exist to be measured.
    StepSeconds(0.6f);
    ASSERT_TRUE(horse);
    EXPECT_NEAR(horse->transform()->localPosition().x, -4.0f, 1e-3f) << "the horse walked off in 0.6 s";
    StepSeconds(1.0f);
    EXPECT_NE(engine::Object::FindObjectOfType<game::SpinWheelRewardPopup>(), nullptr)
        << "closed before the prize showed: the prize shows at once";
    // The prize popup appears while the wheel is still on its way out, so the end of the wheel is
    // waited for separately.
    EXPECT_TRUE(StepUntil([&] { return !held; }, 5)) << "the daily wheel closed";
}

// State 1 with the next daily spin an hour ahead is what makes this the premium wheel's turn,
// overriding the fixture's daily setup.
TEST_F(WheelSceneTest, APremiumWheelShowsPremiumSlotsAndTheGirl) {
    record().set_SpinWheelState(1);
    record().set_NextDailySpinTime(record().nowTime().AddSeconds(3600));
    record().SaveState();
    auto* wheel = Show<game::GamePremiumWheelPopup>(game::GameWheelDataControl::kPlainPopup);
    ASSERT_NE(wheel, nullptr);
    ASSERT_EQ(wheel->m_ItemList.size(), 12u);
    ASSERT_TRUE(wheel->m_ItemList[0]);
    // Position 0 means the name starts with the premium template's name; text added after it, as
    // on an instance, is accepted.
    EXPECT_EQ(wheel->m_ItemList[0]->gameObject()->name().find(game::GameWheelItem::kPremiumItemTemplate), 0u);
    EXPECT_EQ(wheel->m_ItemList[0]->ShownText(), "+40");
    ASSERT_TRUE(wheel->roleControl);
    EXPECT_EQ(wheel->roleControl->selfRoleData.roleType, game::RoleType::Girl_0);
    EXPECT_NEAR(wheel->roleControl->transform()->localPosition().y, 0.4f, 0.001f);
    EXPECT_NEAR(Degrees360(wheel->roleControl->transform()->localEulerAngles().y), 180.0f, 0.01f);
}

// A wheel whose table section is missing shows no slots: a tap on the spin button is refused and
// logged, nothing is paid, rolled or bought, and the button hears the next tap again.
struct SlotlessWheelCase {
    const char* name;
    bool premium;
    // The text at sectionFrom is removed as well, while the text at sectionTo stays and opens what
    // is left.
    const char* sectionFrom; // the table's text from here to sectionTo is left out
    const char* sectionTo;
};

// Joins the wheel scene fixture with a test parameter, so one body runs for both the daily and the
// premium wheel.
class SlotlessWheelTest : public WheelSceneTest, public testing::WithParamInterface<SlotlessWheelCase> {};

TEST_P(SlotlessWheelTest, ASpinOfAWheelThatIsNotTwelveSlotsIsRefusedAndTheButtonIsReadyAgain) {
    const SlotlessWheelCase& c = GetParam();
    std::string table = wheeltest::SpinTable();
    // find takes the first match. "Daily Wheel" is also part of "Next Daily Wheel Time", so the
    // daily case needs its section to stand before that row in the table.
    const auto from = table.find(c.sectionFrom);
    const auto to = table.find(c.sectionTo);
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    table.erase(from, to - from);
    LoadSpinTable(table);
    binder().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
    binder().Bind<game::GameBuyPremiumWheelSignal>().ToSingleton();
    // The premium wheel gets its state, two spins and a daily time 24 hours ahead, so only the
    // missing slots can be the reason for a refusal. The daily wheel is due already from the
    // fixture.
    if (c.premium) {
        record().set_SpinWheelState(1);
        record().set_SpinPremiumCount(2);
        record().set_NextDailySpinTime(record().nowTime().AddSeconds(24 * 3600));
    }
    record().SaveState();
    // Read back from the stored state after the save, so the comparison at the end covers what was
    // persisted and not only values in memory.
    const game::GameRecordData before = Reloaded();
    // The two popups are of different types, so one branch is cast to their shared base to give
    // the conditional a common type.
    game::GameWheelBasePopup* wheel =
        c.premium ? static_cast<game::GameWheelBasePopup*>(
                        Show<game::GamePremiumWheelPopup>(game::GameWheelDataControl::kPlainPopup))
                  : Show<game::GameSpinWheelPopupControl>(game::GameSpinWheelPopupControl::kTemplateName);
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(wheel->m_ItemList.empty()) << "no slot shows";
    const std::string refusal = "the wheel shown has 0 slots, not 12; no spin";

    // The second tap proves that the first refusal did not leave the button off or the wheel
    // marked as spinning. The log is cleared on each pass, so an earlier refusal cannot satisfy
    // the check.
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE(tap);
        ClearLog();
        std::string why;
        ASSERT_TRUE(game::ScreenTouch::Tap(wheel->spinBtn->gameObject(), &why)) << why;
        StepFrames(3);
        EXPECT_TRUE(LogContains(refusal)) << "the refusal is logged, every tap";
        EXPECT_FALSE(wheel->spinning);
        EXPECT_TRUE(wheel->isCanClickSpin) << "the spin button is ready again";
        EXPECT_TRUE(wheel->spinBtn->enabled());
    }
    // The cast gives null for the daily wheel, which has no purchase to check.
    if (auto* premium = dynamic_cast<game::GamePremiumWheelPopup*>(wheel)) {
        EXPECT_FALSE(premium->isPurches) << "no purchase started";
    }
    const game::GameRecordData after = Reloaded();
    EXPECT_EQ(after.coinNum, before.coinNum);
    EXPECT_EQ(after.diamond, before.diamond);
    EXPECT_EQ(after.spinPremiumCount, before.spinPremiumCount);
    // A premium tap normally keeps its roll here until the purchase completes; an entry left
    // behind would mean that the refused tap had rolled.
    EXPECT_TRUE(after.awardDataDic.empty()) << "no roll is kept for a purchase";
    EXPECT_EQ(after.nextDailySpinTime, before.nextDailySpinTime) << "the daily cycle is not used";
    // A state that was never stored counts as 0. The daily case therefore expects 0 and the
    // premium case the 1 set above: a refused spin must not move the cycle on.
    EXPECT_EQ(after.intKeyValueDic.get("SpinWheelState") ? *after.intKeyValueDic.get("SpinWheelState") : 0,
              c.premium ? 1 : 0);
}

// The last argument names each run after its case, so a failure reads "Daily" or "Premium" instead
// of a number.
INSTANTIATE_TEST_SUITE_P(
    Wheels, SlotlessWheelTest,
    testing::Values(SlotlessWheelCase{"Daily", false, "Daily Wheel", "Premium Wheel"},
                    SlotlessWheelCase{"Premium", true, "Premium Wheel", "Next Daily Wheel Time"}),
    [](const testing::TestParamInfo<SlotlessWheelCase>& info) { return info.param.name; });

// The premium wheel's stop: the overlay and the stars at once, the best slots' big effect half a
// second later, the prize, and a wheel with spins left ready again without any of them.
struct PremiumStopCase {
    const char* name;
    const char* rolledSlot; // slot 0, the one every roll lands on; the others hold 1 to 11
    // Whether the rolled slot is among the best ones, and so whether the big effect is expected.
    bool best;
    // Name of the animator state the avatar must be in one frame after the stop.
    const char* avatarState;
};

class PremiumWheelStopTest : public WheelSceneTest, public testing::WithParamInterface<PremiumStopCase> {};

// Runs a paid spin from the tap to the ready wheel, checking the parts in the order they appear:
// the overlay and the stars, the avatar, the big effect, then the prize. The steps in time are
// chosen to fall between these moments.
TEST_P(PremiumWheelStopTest, TheStopShowsTheOverlayAndTheBestSlotsEffectThenTheNextSpinHidesThem) {
    const PremiumStopCase& c = GetParam();
    // The second list fills the premium wheel. Its slot 0 carries the whole 100%, which makes the
    // outcome certain without seeding the generator.
    LoadSpinTable(wheeltest::SpinTable({"Coin,150,100%"}, {c.rolledSlot}));
    engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
    binder().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
    binder().Bind<game::GameBuyPremiumWheelSignal>().ToSingleton();
    record().set_SpinWheelState(1);
    // Two spins, so that one remains after this spin and the wheel has a reason to stay open.
    record().set_SpinPremiumCount(2);
    record().set_NextDailySpinTime(record().nowTime().AddSeconds(24 * 3600));
    record().SaveState();
    auto* wheel = Show<game::GamePremiumWheelPopup>(game::GameWheelDataControl::kPlainPopup);
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(wheel->mask);
    ASSERT_TRUE(wheel->bigParticle);
    ASSERT_TRUE(wheel->starParticle);
    ASSERT_TRUE(wheel->roleControl);
    ASSERT_TRUE(wheel->roleControl->roleAnim);
    EXPECT_FALSE(wheel->mask->activeSelf());
    EXPECT_FALSE(wheel->bigParticle->activeSelf());

    std::string why;
    ASSERT_TRUE(game::ScreenTouch::Tap(wheel->spinBtn->gameObject(), &why)) << why;
    StepFrames(1);
    // The tap on a premium wheel only rolls and keeps the result; the turning waits for the signal
    // dispatched below.
    ASSERT_FALSE(wheel->spinning) << "nothing spins before the purchase completes";
    // The store completes the purchase of the roll the tap kept: the grant, then the signal.
    wheel->isPurches = true;
    // Called by hand in place of the store: it works on the record alone, and the signal then
    // tells the open popup to turn.
    game::GamePremiumWheelPopup::CompletePaidSpin(record());
    binder().GetInstance<game::GameBuyPremiumWheelSignal>()->Dispatch();
    ASSERT_TRUE(wheel->spinning);
    engine::Ref<game::GamePremiumWheelPopup> held(wheel);
    ASSERT_TRUE(StepUntil([&] { return !held || held->starParticle->activeSelf(); }, 30))
        << "the wheel never stopped";
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->mask->activeSelf()) << "the overlay shows at the stop";
    EXPECT_FALSE(held->bigParticle->activeSelf()) << "the big effect waits half a second";
    StepFrames(1);
    EXPECT_TRUE(held->roleControl->roleAnim->GetCurrentAnimatorStateInfo(0).IsName(c.avatarState));
    // With the frame before it, this lands a little after half a second: late enough for the big
    // effect, early enough that the prize, due at one second, is not up yet.
    StepSeconds(0.55f);
    EXPECT_EQ(held->bigParticle->activeSelf(), c.best);
    EXPECT_EQ(engine::Object::FindObjectOfType<game::SpinWheelRewardPopup>(), nullptr)
        << "the prize shows a second after the celebration";

    // The prize has to be seen arriving before its leaving is waited for. Waiting only for its
    // absence would succeed at once, since it is not there yet.
    ASSERT_TRUE(StepUntil(
        [] { return engine::Object::FindObjectOfType<game::SpinWheelRewardPopup>() != nullptr; }, 5));
    ASSERT_TRUE(StepUntil(
        [] { return engine::Object::FindObjectOfType<game::SpinWheelRewardPopup>() == nullptr; }, 10))
        << "the prize never went";
    StepFrames(2);
    ASSERT_TRUE(held) << "a spin is left: the wheel stays";
    EXPECT_TRUE(held->isCanClickSpin);
    // The overlay and both effects must be off again, or they would cover the wheel that is
    // offered for the next spin.
    EXPECT_FALSE(held->mask->activeSelf());
    EXPECT_FALSE(held->bigParticle->activeSelf());
    EXPECT_FALSE(held->starParticle->activeSelf());
}

// The other slots hold 1 to 11, so 40 is the largest on its wheel and brings the big effect and
// "wheel_happy". A slot of 1 lies at the bottom and brings only "wheel_clap".
INSTANTIATE_TEST_SUITE_P(Slots, PremiumWheelStopTest,
                         testing::Values(PremiumStopCase{"TheLargestSlot", "Coin,40,100%", true,
                                                         "wheel_happy"},
                                         PremiumStopCase{"ASmallSlot", "Coin,1,100%", false, "wheel_clap"}),
                         [](const testing::TestParamInfo<PremiumStopCase>& info) { return info.param.name; });

// Sends a whole drag, begin, move and end, from (1, 0) to (0, 1). Since it does not start on the
// wheel, the angle has to stay at 0 and letting go must not start a spin.
TEST_F(WheelSceneTest, ADragOffTheWheelsTouchAreaDoesNotTurnIt) {
    auto* wheel = Show<game::GameSpinWheelPopupControl>(game::GameSpinWheelPopupControl::kTemplateName);
    ASSERT_NE(wheel, nullptr);
    EXPECT_FALSE(wheel->CheckInSpinWheel(0.0f, 0.0f)) << "no finger is on the wheel";
    engine::PointerEventData e;
    e.set_position({1.0f, 0.0f});
    wheel->OnBeginDrag(e);
    e.set_position({0.0f, 1.0f});
    wheel->OnDrag(e);
    wheel->OnEndDrag(e);
    EXPECT_FALSE(wheel->spinning);
    EXPECT_FLOAT_EQ(wheel->wheelAngle, 0.0f);
}

// The amount changes only after the swell has begun: at 0.1 seconds the text is already enlarged
// but still reads "+7", and by 1.1 seconds it reads "+14" at its normal size again. m_Count has to
// double along with the text.
TEST_F(WheelSceneTest, ASlotViewDoublesItsAmountWithASwell) {
    auto* parent = engine::GameObject::Create("Slots");
    game::GameWheelItem* view = game::GameWheelItem::CreatePremiunItem(parent->transform());
    ASSERT_NE(view, nullptr);
    view->SetInfo(7, "Gem");
    EXPECT_EQ(view->ShownText(), "+7");
    view->PlayDouble();
    StepSeconds(0.1f);
    EXPECT_EQ(view->ShownText(), "+7");
    EXPECT_GT(view->m_TextReward->transform()->localScale().x, 1.0f);
    StepSeconds(1.0f);
    EXPECT_EQ(view->ShownText(), "+14");
    EXPECT_EQ(view->m_Count, 14);
    EXPECT_FLOAT_EQ(view->m_TextReward->transform()->localScale().x, 1.0f);
    // The slot view was created under this parent, so destroying the parent removes both.
    engine::Object::Destroy(parent);
}

} // namespace
