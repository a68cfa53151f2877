// The shipped template of the mission popup: its tabs, its scrolling list and its daily panel.

#include "game/progress/missions/ComMissionPopup.h"

#include "game/ui/PopupTemplates.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"

// Builds the popup's object tree in code and stores the parts in the component's public fields as
// it goes. The order matters where a later part hangs from an earlier one, as haveDailyClaimUi
// does from dailyTabUi.
HF_TEMPLATE(game::ComMissionPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("ComMissionPopup");
    auto* popup = root->AddComponent<game::ComMissionPopup>();
    game::PopupTemplates::EnsureRect(root);
    // The list scrolls in a view at the popup's centre; its rows are laid out from its top.
    auto* view = engine::GameObject::Create("Scroll View", root->transform());
    auto* viewRect = view->AddComponent<engine::RectTransform>();
    viewRect->set_sizeDelta(game::ComMissionPopup::kListViewSize);
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    // Only vertical scrolling is left, which fits the hand tip's listener: it looks at the y
    // velocity alone.
    scroll->set_horizontal(false);
    auto* list = engine::GameObject::Create("missionItemsParent", view->transform());
    auto* listRect = list->AddComponent<engine::RectTransform>();
    // Both anchors sit on the view's top edge and span its full width. With the pivot also at the
    // top, a growing height extends the list downwards while its first row stays in place.
    listRect->set_anchorMin({0.0f, 1.0f});
    listRect->set_anchorMax({1.0f, 1.0f});
    listRect->set_pivot({0.5f, 1.0f});
    // With anchors stretched across the width, a size delta of 0 in x means exactly as wide as the
    // view. The height starts at 0.
    listRect->set_sizeDelta({0.0f, 0.0f});
    listRect->set_anchoredPosition({0.0f, 0.0f});
    // The scroll view moves whatever is set as its content, so without this link the rows would
    // stay still.
    scroll->set_content(listRect);
    popup->missionItemsParent = engine::Ref<engine::Transform>(list->transform());
    popup->narrativeEmptyUi =
        engine::Ref<engine::GameObject>(engine::GameObject::Create("narrativeEmptyUi", root->transform()));
    popup->dailyTabUi =
        engine::Ref<engine::GameObject>(engine::GameObject::Create("dailyTabUi", root->transform()));
    // The popup gets no reference to this panel here, only to the texts under it: dailyEmptyText
    // now and costText further down.
    auto* emptyPanel = engine::GameObject::Create("dailyEmptyPanel", root->transform());
    popup->dailyEmptyText = engine::Ref<engine::Text>(
        engine::GameObject::Create("dailyEmptyText", emptyPanel->transform())->AddComponent<engine::Text>());
    // The same holds for this panel, whose progress text, slider and gift are each handed to the
    // popup separately.
    auto* progressPanel = engine::GameObject::Create("dailyProgressPanel", root->transform());
    popup->dailyProgressText = engine::Ref<engine::Text>(
        engine::GameObject::Create("dailyProgressText", progressPanel->transform())->AddComponent<engine::Text>());
    popup->dailySlider = engine::Ref<engine::Slider>(
        engine::GameObject::Create("dailySlider", progressPanel->transform())->AddComponent<engine::Slider>());
    popup->giftUi =
        engine::Ref<engine::GameObject>(engine::GameObject::Create("giftUi", progressPanel->transform()));
    // The keys are pairs of time and value: the curve swings to 1, to -1 and back to 1, and both
    // ends are 0, so a shake driven by it starts and stops at rest.
    popup->shakeCurve = engine::AnimationCurve({{0.0f, 0.0f}, {0.25f, 1.0f}, {0.5f, -1.0f}, {0.75f, 1.0f}, {1.0f, 0.0f}});
    popup->dailyImageBg =
        engine::Ref<engine::GameObject>(engine::GameObject::Create("dailyImageBg", root->transform()));
    popup->narraImageBg =
        engine::Ref<engine::GameObject>(engine::GameObject::Create("narraImageBg", root->transform()));
    // Nothing above fills narrativeTabUi, so the test is needed before using its transform; when
    // it is unset the mark hangs from the root.
    popup->haveNarrativeClaimUi = engine::Ref<engine::GameObject>(
        engine::GameObject::Create("haveNarrativeClaimUi", popup->narrativeTabUi.get() != nullptr
                                                               ? popup->narrativeTabUi->transform()
                                                               : root->transform()));
    // dailyTabUi is used without a test because it was assigned earlier in this function. Moving
    // this above that assignment would dereference an empty reference.
    popup->haveDailyClaimUi = engine::Ref<engine::GameObject>(
        engine::GameObject::Create("haveDailyClaimUi", popup->dailyTabUi->transform()));
    popup->costText = engine::Ref<engine::Text>(
        engine::GameObject::Create("costText", emptyPanel->transform())->AddComponent<engine::Text>());
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
