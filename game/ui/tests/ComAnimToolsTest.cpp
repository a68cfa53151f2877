// UI animations: the state events an animator state reports through its behaviour, a UI object's
// named states, and the game's button firing its bound event.
#include "game/ui/ComAnimStateEvent.h"
#include "game/ui/ComAnimTool.h"
#include "game/ui/GameSelectButton.h"
#include "game/ui/GameUINormalButton.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/AnimatorController.h"
#include "runtime/engine/core/GameObject.h"
#include "testing/engine/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace uitest {

// Owns the controllers its tests animate with, so a test can ask for several and leave the freeing
// to TearDown.
class ComAnimToolsTest : public hftest::EngineFixture {
protected:
    // Builds two states: ComBtnNone, the first and so the starting one, moves to ComBtnScale on
    // the trigger "go". The behaviours report "Rest" and "Pulse", unlike the states' own names, so
    // a test can tell which of the two names reaches the listeners. One behaviour type is written
    // with its namespace and one without; both have to resolve.
    engine::AnimatorController* Controller() {
        auto* controller = engine().registry().Create<engine::AnimatorController>();
        engine::AnimatorController::ReadJson(nlohmann::json::parse(R"({
            "parameters": [{"name": "go", "type": "Trigger"}],
            "layers": [{"states": [
                {"name": "ComBtnNone", "behaviours": [{"type": "game::ComAnimStateEvent", "stateName": "Rest"}],
                 "transitions": [{"to": "ComBtnScale", "conditions": [{"parameter": "go"}]}]},
                {"name": "ComBtnScale", "behaviours": [{"type": "ComAnimStateEvent", "stateName": "Pulse"}]}]}]})"),
                                             *controller);
        controllers_.push_back(controller);
        return controller;
    }
    void TearDown() override {
        // Registry objects made by hand are freed by hand, and before the base TearDown, while the
        // engine's registry can still be reached.
        for (auto* c : controllers_) {
            engine().registry().Free(c->handle());
        }
        EngineFixture::TearDown();
    }
    std::vector<engine::AnimatorController*> controllers_;
};

TEST_F(ComAnimToolsTest, StatesReportEnterUpdateAndExitWithTheirNames) {
    std::vector<std::string> seen;
    // The handlers capture locals by reference. Each scoped subscription is declared after the
    // local it uses, so it ends before that local does.
    auto enter = game::ComAnimStateEvent::animStateEnterEvent().SubscribeScoped(
        [&](engine::Animator&, const engine::AnimatorStateInfo&, const std::string& name) {
            seen.push_back("enter " + name);
        });
    int updates = 0;
    auto update = game::ComAnimStateEvent::animStateUpdateEvent().SubscribeScoped(
        [&](engine::Animator&, const engine::AnimatorStateInfo&, const std::string& name) {
            // Updates are counted apart from the list: their number depends on the frames stepped
            // and would upset the exact order compared below.
            updates += name == "Rest" ? 1 : 0;
        });
    auto exit = game::ComAnimStateEvent::animStateExitEvent().SubscribeScoped(
        [&](engine::Animator&, const engine::AnimatorStateInfo&, const std::string& name) {
            seen.push_back("exit " + name);
        });
    auto* animator = engine::GameObject::Create("Button")->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(Controller());
    // These frames let the animator enter "Rest" and update it at least once before the trigger
    // moves it on.
    StepFrames(3);
    animator->SetTrigger("go");
    StepFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter Rest", "exit Rest", "enter Pulse"}));
    EXPECT_GE(updates, 1);

    // With the exit listener dropped, leaving "Pulse" goes unheard, and the cleared list receives
    // just "enter Rest".
    exit.Reset();
    seen.clear();
    animator->Play("ComBtnNone", 0, 0.0f);
    StepFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter Rest"})) << "a listener gone hears nothing";
}

TEST_F(ComAnimToolsTest, PlayAnimStateSwitchesTheUiObjectsState) {
    auto* go = engine::GameObject::Create("Badge");
    auto* animator = go->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(Controller());
    auto* tool = go->AddComponent<game::ComAnimTool>();
    StepFrames(1);
    tool->PlayAnimState("ComBtnScale");
    StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("ComBtnScale"));
    tool->PlayAnimState("ComBtnNone");
    StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("ComBtnNone"));

    // A state asked for while the object is inactive must not be lost: it has to be the current
    // one a frame after the object is active again.
    go->SetActive(false);
    tool->PlayAnimState("ComBtnScale");
    go->SetActive(true);
    StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("ComBtnScale")) << "kept while inactive";
}

TEST_F(ComAnimToolsTest, TheGameButtonFiresItsBoundEventOnlyWhileHandlingEvents) {
    auto* button = engine::GameObject::Create("Ok")->AddComponent<game::GameUINormalButton>();
    int fired = 0;
    int own = 0;
    // Two events differ by one capital: onClickEvent is the bound one that handleEvents gates,
    // OnClickEvent the studio's, which it does not. Two clicks, the second with handleEvents off,
    // therefore give 1 and 2.
    button->onClickEvent.AddListener([&] { ++fired; });
    button->OnClickEvent.Subscribe([&](studio::MirraUINormalButton*) { ++own; });
    button->OnClick();
    button->handleEvents = false;
    button->OnClick();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(own, 2) << "the studio click runs either way";

    auto* tab = engine::GameObject::Create("Tab")->AddComponent<game::GameSelectButton>();
    auto* look = engine::GameObject::Create("Selected", tab->transform());
    tab->m_SelectGo = look;
    // The last true checks that a tab can be selected again after it was deselected, with the
    // marker object following each time.
    for (bool selected : {true, false, true}) {
        tab->SetSelect(selected);
        EXPECT_EQ(tab->IsSelected(), selected);
        EXPECT_EQ(look->activeSelf(), selected);
    }
}

} // namespace uitest
