// The story dialog popup on the popup stack: the current dialog, its close and the choice event; and
// popups shown from a template object (one a level pack holds).
#include "game/ui/ComDialogPopup.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/GameObject.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace popuptest {

using ComDialogPopupTest = hftest::EngineFixture;

TEST_F(ComDialogPopupTest, AShownDialogIsCurrentUntilItClosesAndPassesOnThePlayersChoice) {
    // No dialog may be current at the start, or the checks below could pass on one left behind.
    EXPECT_EQ(game::ComDialogPopup::curDialogPop(), nullptr);
    game::ComDialogPopup* dialog = game::ComDialogPopup::ShowDialog("Dialog_74", false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(game::ComDialogPopup::curDialogPop(), dialog);
    EXPECT_EQ(dialog->dialogName(), "Dialog_74");
    EXPECT_EQ(dialog->popupName(), "ComDialogPopup");
    EXPECT_TRUE(game::ComPopupManager::Instance()->hasPopup());

    std::vector<std::string> picked;
    // Declared after the list it fills, so the subscription ends before the list is destroyed.
    base::Subscription listening = game::ComDialogPopup::selectChoiceEvent().SubscribeScoped(
        [&picked](const game::DialogChoice& choice) { picked.push_back(choice.choiceAction); });
    dialog->SelectChoice({"Dialog_75_1"});
    EXPECT_EQ(picked, std::vector<std::string>{"Dialog_75_1"});

    dialog->Close();
    // Checked before a frame is stepped: Close has to clear the current dialog itself and not wait
    // for the object's destruction. The check after the frame shows that the destruction leaves it
    // cleared.
    EXPECT_EQ(game::ComDialogPopup::curDialogPop(), nullptr) << "closed within the frame";
    EXPECT_FALSE(game::ComPopupManager::Instance()->hasPopup());
    StepFrames(1);
    EXPECT_EQ(game::ComDialogPopup::curDialogPop(), nullptr);
}

TEST_F(ComDialogPopupTest, APopupShownFromATemplateObjectIsACopyKeyedByTheTemplatesName) {
    auto* manager = game::ComPopupManager::Instance();
    auto* templ = engine::GameObject::Create("SpinWheelPopup");
    templ->SetActive(false);
    engine::GameObject* shown = manager->ShowPopup(templ, game::PrePopHideType::HideAll, nullptr);
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, templ);
    // The template carries no ComPopupBase, so finding one on the shown copy means the manager
    // added it. Its name is the template's, without any suffix a copied object may get.
    auto* popup = shown->GetComponent<game::ComPopupBase>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->popupName(), "SpinWheelPopup");
    EXPECT_EQ(manager->PopupCount(), 1);
    popup->Close();
    // A null template gives null and a log line, and adds nothing to the stack: the popup above is
    // already closed, so the count must be 0.
    EXPECT_EQ(manager->ShowPopup(nullptr, game::PrePopHideType::HideAll, nullptr), nullptr);
    ExpectLogContains("ComPopupManager->ShowPopupByPrefab: no popup template");
    EXPECT_EQ(manager->PopupCount(), 0);
    // The manager works on a copy, so the template is still the test's to destroy; the frame lets
    // that destruction take effect.
    engine::Object::Destroy(templ);
    StepFrames(1);
}

} // namespace popuptest
