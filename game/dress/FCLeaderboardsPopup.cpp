/*
 * Shows the contest leaderboards as two tabs with one layer each, and builds the popup's whole
 * object tree in code. Tab clicks reach SetEventLayer or SetGeneralLayer through OnClickAction,
 * which Init wires up; each of the two switches the tab marks, deactivates the other layer, then
 * activates its own and lets it load. Scrolling is turned off while the popup is hidden and on
 * again when it returns. The builder creates the layers, the page and the list line with their
 * references filled in, and is registered under the path Create asks for.
 */
#include "game/dress/FCLeaderboardsPopup.h"
#include "game/core/analytics/GameDDNAPopUpData.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/Button.h"
#include "game/dress/FCRoleView.h"
#include "game/dress/FCOutfitButtons.h"
#include "game/dress/FCLoopListView.h"

#include "game/dress/FCRankEventItemView.h"
#include "game/dress/FCRankEventLayer.h"
#include "game/dress/FCRankEventPage.h"
#include "game/dress/FCRankGeneralLayer.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/SceneUiCanvas.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Text.h"

#include <string_view>
#include <utility>

HF_REGISTER_COMPONENT(game::FCLeaderboardsButton)

namespace game {

FCLeaderboardsPopup* FCLeaderboardsPopup::Create() {
    // Sent before the popup is asked for, so the open event goes out whatever ShowPopupOf returns.
    game::GameDDNAPopUpData::LunchDDNA(popupKeyName, analytics::DDNAPopupResult::Open, nullptr, false);
    return ComPopupManager::ShowPopupOf<FCLeaderboardsPopup>(kTemplatePath, PrePopHideType::HideAll,
                                                             "FCLeaderboardsPopup->Create");
}

void FCLeaderboardsButton::Start() {
    if (engine::Button* button = m_Button.get()) {
        engine::Ref<FCLeaderboardsButton> self(this);
        button->onClick().AddListener([self] {
            if (FCLeaderboardsButton* tab = self.get()) {
                tab->OnClick();
            }
        });
    }
}

// The two marks are opposites, and OnClick reads the normal one, so this also decides whether the
// tab reacts to the next click.
void FCLeaderboardsButton::SetSelected(bool selected) {
    if (m_Selected) {
        m_Selected->SetActive(selected);
    }
    if (m_Normal) {
        m_Normal->SetActive(!selected);
    }
}

bool FCLeaderboardsButton::IsSelected() const { return m_Selected && m_Selected->activeSelf(); }

void FCLeaderboardsButton::OnClick() {
    // Only a tab whose normal mark is showing reacts, so a second click on the selected tab does
    // not run InitLayer or LoadUI again. A tab with no normal mark never calls its action.
    if (m_Normal && m_Normal->activeSelf() && OnClickAction) {
        OnClickAction();
    }
}

void FCLeaderboardsPopup::Init() {
    ComPopupBase::Init();
    m_DDNAPopupName = popupKeyName;
    // The actions are stored in the tabs and hold the popup by Ref, so a tab clicked after the
    // popup is gone does nothing.
    engine::Ref<FCLeaderboardsPopup> self(this);
    if (FCLeaderboardsButton* tab = m_ButtonEvent.get()) {
        tab->OnClickAction = [self] {
            if (FCLeaderboardsPopup* popup = self.get()) {
                popup->SetEventLayer();
            }
        };
    }
    if (FCLeaderboardsButton* tab = m_ButtonGeneral.get()) {
        tab->OnClickAction = [self] {
            if (FCLeaderboardsPopup* popup = self.get()) {
                popup->SetGeneralLayer();
            }
        };
    }
    SetEventLayer();
}

void FCLeaderboardsPopup::OnShowFinished() {
    ComPopupBase::OnShowFinished();
    if (FCRankEventLayer* layer = m_EventLayer.get()) {
        layer->SetScrollEnable(true);
    }
}

void FCLeaderboardsPopup::HideUis() {
    // Both layers stop scrolling, whichever tab is open, before the base class hides the
    // interface; OnReShow undoes this in reverse order, base class first.
    if (FCRankEventLayer* layer = m_EventLayer.get()) {
        layer->SetScrollEnable(false);
    }
    if (FCRankGeneralLayer* general = m_GeneralLayer.get()) {
        general->SetScrollEnable(false);
    }
    ComPopupBase::HideUis();
}

void FCLeaderboardsPopup::OnReShow() {
    ComPopupBase::OnReShow();
    if (FCRankEventLayer* layer = m_EventLayer.get()) {
        layer->SetScrollEnable(true);
    }
    if (FCRankGeneralLayer* general = m_GeneralLayer.get()) {
        general->SetScrollEnable(true);
    }
}

void FCLeaderboardsPopup::SetEventLayer() {
    if (m_ButtonEvent) {
        m_ButtonEvent->SetSelected(true);
    }
    if (m_ButtonGeneral) {
        m_ButtonGeneral->SetSelected(false);
    }
    if (FCRankGeneralLayer* general = m_GeneralLayer.get()) {
        general->SetActive(false);
    }
    if (FCRankEventLayer* layer = m_EventLayer.get()) {
        // InitLayer runs on every switch to this tab, not just the first, and always after the
        // layer has been made active.
        layer->SetActive(true);
        layer->InitLayer();
    }
}

void FCLeaderboardsPopup::SetGeneralLayer() {
    FCRankEventLayer* layer = m_EventLayer.get();
    // While the event layer is switching, the request is dropped before anything changes, so marks
    // and layers still agree with each other. It is not kept for later; the player has to click
    // again. Going to the event tab has no such check.
    if (layer != nullptr && layer->InSwitch()) {
        return;
    }
    if (m_ButtonGeneral) {
        m_ButtonGeneral->SetSelected(true);
    }
    if (m_ButtonEvent) {
        m_ButtonEvent->SetSelected(false);
    }
    if (layer != nullptr) {
        layer->SetActive(false);
    }
    if (FCRankGeneralLayer* general = m_GeneralLayer.get()) {
        general->SetActive(true);
        general->LoadUI();
    }
}

// Routes a child button by its name; other names are ignored. The builder's tabs are named
// TabEvent and TabGeneral and work through OnClickAction instead, while its ButtonLeft and
// ButtonRight match the two names handled last. Renaming either arrow in the builder means
// changing it here too.
void FCLeaderboardsPopup::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == "ButtonEvent") {
        SetEventLayer();
        return;
    }
    if (buttonName == "ButtonGeneral") {
        SetGeneralLayer();
        return;
    }
    if (FCRankEventLayer* layer = m_EventLayer.get()) {
        if (buttonName == "ButtonLeft") {
            layer->OnClickLeft();
        } else if (buttonName == "ButtonRight") {
            layer->OnClickRight();
        }
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::FCLeaderboardsPopup)

namespace {

engine::GameObject* BuildLeaderboardsPopup() {
    auto* root = engine::GameObject::Create("fashioncontest_leaderboards_popup");
    auto* popup = root->AddComponent<game::FCLeaderboardsPopup>();
    game::PopupTemplates::AddFrame(*popup, "", "");
    engine::Transform* body = popup->scaleCanvas->transform();
    // Where the controls sit on the body (900 x 1200): the list in the middle, the tabs below it,
    // the page arrows, the profile, outfit and rewards buttons in the columns beside it. Each has a
    // picture a touch hits, and the layers' roots are stretched over the body so they place them.
    const engine::Vector2 centre{0.5f, 0.5f};
    // A side button at x 375 spans 315 to 435, which leaves 15 units to the 600 wide list, ending
    // at 300, and 15 to the body's edge at 450. A larger button or list would use up these gaps.
    const engine::Vector2 sideButton{120.0f, 120.0f};
    auto place = [centre](engine::GameObject* control, engine::Vector2 size, engine::Vector2 at) {
        game::SceneUiCanvas::Place(control, size, centre, at);
    };
    // A loading button's rectangle; its inner button is the picture a touch hits.
    auto placeLoading = [centre](engine::GameObject* control, engine::Vector2 size, engine::Vector2 at) {
        auto* rect = control->AddComponent<engine::RectTransform>();
        rect->set_anchorMin(centre);
        rect->set_anchorMax(centre);
        rect->set_sizeDelta(size);
        rect->set_anchoredPosition(at);
    };
    auto* eventRoot = engine::GameObject::Create("EventLayer", body);
    game::PopupTemplates::EnsureRect(eventRoot);
    auto* layer = eventRoot->AddComponent<game::FCRankEventLayer>();
    layer->m_ActiveRoot = engine::Ref<engine::GameObject>(eventRoot);
    auto* pages = engine::GameObject::Create("LayerRoot", eventRoot->transform());
    game::PopupTemplates::EnsureRect(pages);
    layer->m_LayerRoot = engine::Ref<engine::Transform>(pages->transform());
    // One complete page is built here and becomes the layer's m_PageTemplate below, so a control
    // added to it belongs to the pattern for pages.
    auto* pageObject = engine::GameObject::Create("Page", pages->transform());
    game::PopupTemplates::EnsureRect(pageObject);
    auto* page = pageObject->AddComponent<game::FCRankEventPage>();
    page->m_TextTitle = engine::Ref<engine::Text>(
        engine::GameObject::Create("TextTitle", pageObject->transform())->AddComponent<engine::Text>());
    page->m_Loading = engine::Ref<engine::GameObject>(engine::GameObject::Create("Loading", pageObject->transform()));
    auto* roleObject = engine::GameObject::Create("RoleView", pageObject->transform());
    auto* roleView = roleObject->AddComponent<game::FCRoleView>();
    roleView->m_RawImage = engine::GameObject::Create("Photo", roleObject->transform())->AddComponent<engine::RawImage>();
    roleView->m_Loading = engine::GameObject::Create("Loading", roleObject->transform());
    page->m_RoleView = engine::Ref<game::FCRoleView>(roleView);
    // One object is scroll area, viewport and loop list together. FCLoopListView and ScrollRect
    // must be given the same content and viewport, or the list would place its lines in one
    // rectangle while the player scrolls another.
    auto* list = engine::GameObject::Create("List", pageObject->transform());
    auto* listRect = list->AddComponent<engine::RectTransform>();
    listRect->set_sizeDelta(engine::Vector2(600.0f, 900.0f));
    auto* content = engine::GameObject::Create("Content", list->transform())->AddComponent<engine::RectTransform>();
    auto* listView = list->AddComponent<game::FCLoopListView>();
    listView->m_Content = engine::Ref<engine::RectTransform>(content);
    listView->m_Viewport = engine::Ref<engine::RectTransform>(listRect);
    page->m_ScrollRect = list->AddComponent<engine::ScrollRect>();
    page->m_ScrollRect->set_content(content);
    page->m_ScrollRect->set_viewport(listRect);
    page->m_ListView = engine::Ref<game::FCLoopListView>(listView);
    // The outer object carries the FCLoadingButton and the position; the real Button and the
    // loading mark are two children, so either can be switched off without the other. The inner
    // button has the same size and no offset, so the touch area covers the outer rectangle
    // exactly.
    auto loadingButton = [pageObject, sideButton, place, placeLoading](const char* name, engine::Vector2 at) {
        auto* object = engine::GameObject::Create(name, pageObject->transform());
        placeLoading(object, sideButton, at);
        auto* button = object->AddComponent<game::FCLoadingButton>();
        auto* inner = engine::GameObject::Create("Button", object->transform());
        place(inner, sideButton, {});
        button->m_Button = inner->AddComponent<engine::Button>();
        button->m_Loading = engine::GameObject::Create("Loading", object->transform());
        return engine::Ref<game::FCLoadingButton>(button);
    };
    page->m_ButtonProfile = loadingButton("ButtonProfile", {-375.0f, 300.0f});
    page->m_ButtonOutfit = loadingButton("ButtonOutfit", {375.0f, 300.0f});
    auto* rewards = engine::GameObject::Create("ButtonRewards", pageObject->transform());
    place(rewards, sideButton, {375.0f, -300.0f});
    page->m_ButtonRewards = rewards->AddComponent<engine::Button>();
    // Named by FCRankEventPage's own constant, so page and pattern cannot drift apart. It hangs
    // under List, not Content, which keeps the pattern out of the scrolled rows.
    auto* lineObject = engine::GameObject::Create(game::FCRankEventPage::kLineItem, list->transform());
    lineObject->AddComponent<engine::RectTransform>()->set_sizeDelta(engine::Vector2(600.0f, 80.0f));
    lineObject->AddComponent<engine::Button>();
    // Inactive because it is a pattern for the list's lines and would otherwise show as an extra
    // one.
    lineObject->SetActive(false);
    listView->m_ItemPrefabs = {engine::Ref<engine::GameObject>(lineObject)};
    auto* line = lineObject->AddComponent<game::FCRankEventItemView>();
    auto image = [lineObject](const char* name) {
        return engine::Ref<engine::Image>(
            engine::GameObject::Create(name, lineObject->transform())->AddComponent<engine::Image>());
    };
    auto text = [lineObject](const char* name) {
        return engine::Ref<engine::Text>(
            engine::GameObject::Create(name, lineObject->transform())->AddComponent<engine::Text>());
    };
    line->m_ImageBackground = image("Background");
    line->m_ImageRank = image("ImageRank");
    line->m_ImageRankStar = image("ImageRankStar");
    line->m_TextRank = text("TextRank");
    line->m_TextRoleName = text("TextRoleName");
    line->m_TextLikes = text("TextLikes");
    auto* headRoot = engine::GameObject::Create("Head", lineObject->transform());
    line->m_ImageHead = engine::GameObject::Create("ImageHead", headRoot->transform())->AddComponent<engine::RawImage>();
    line->m_HeadDefault = engine::GameObject::Create("HeadDefault", lineObject->transform());
    line->m_HeadLoading = engine::GameObject::Create("HeadLoading", lineObject->transform());
    layer->m_PageTemplate = engine::Ref<game::FCRankEventPage>(page);
    auto* generalRoot = engine::GameObject::Create("GeneralLayer", body);
    game::PopupTemplates::EnsureRect(generalRoot);
    auto* general = generalRoot->AddComponent<game::FCRankGeneralLayer>();
    general->m_ActiveRoot = engine::Ref<engine::GameObject>(generalRoot);
    general->m_RoleTitle = engine::Ref<engine::Text>(
        engine::GameObject::Create("RoleTitle", generalRoot->transform())->AddComponent<engine::Text>());
    auto* generalScroll = engine::GameObject::Create("Scroll", generalRoot->transform());
    generalScroll->AddComponent<engine::RectTransform>();
    general->m_ScrollRect = generalScroll->AddComponent<engine::ScrollRect>();
    auto* vertical = engine::GameObject::Create("VerticalRoot", generalScroll->transform());
    // VerticalRoot is the scrolled content and also the parent of the groups, so the layout that
    // stacks them and the scroll work on the same rectangle.
    general->m_ScrollRect->set_content(vertical->AddComponent<engine::RectTransform>());
    general->m_VerticalRoot = engine::Ref<engine::Transform>(vertical->transform());
    auto* verticalLayout = vertical->AddComponent<engine::VerticalLayoutGroup>();
    verticalLayout->set_spacing(game::FCLeaderboardsPopup::kGeneralGroupSpacing);
    // With height control and forced expansion off, each group keeps the height from its own
    // sizeDelta, kGeneralGroupHeight, and the layout only stacks them with the spacing between.
    verticalLayout->set_childControlHeight(false);
    verticalLayout->set_childForceExpandHeight(false);
    general->m_Loading = engine::Ref<engine::GameObject>(engine::GameObject::Create("Loading", generalRoot->transform()));
    // The popup opens on the event tab and calls LoadUI only when the general tab is chosen, so
    // this mark begins hidden.
    general->m_Loading->SetActive(false);
    auto* groupObject = engine::GameObject::Create("Group", vertical->transform());
    groupObject->AddComponent<engine::RectTransform>()->set_sizeDelta(
        engine::Vector2(600.0f, game::FCLeaderboardsPopup::kGeneralGroupHeight));
    // The patterns nest: the layer gets one group as its template, and that group gets one player
    // item as its own.
    auto* group = groupObject->AddComponent<game::FCRankGeneralGroup>();
    group->m_TextTitle = engine::GameObject::Create("Title", groupObject->transform())->AddComponent<engine::Text>();
    auto* itemObject = engine::GameObject::Create("Player", groupObject->transform());
    auto* item = itemObject->AddComponent<game::FCRankGeneralItemView>();
    item->m_ImageHead = engine::GameObject::Create("Head", itemObject->transform())->AddComponent<engine::RawImage>();
    item->m_HeadLoading = engine::GameObject::Create("HeadLoading", itemObject->transform());
    item->m_Normal = engine::GameObject::Create("Normal", itemObject->transform());
    item->m_Select = engine::GameObject::Create("Select", itemObject->transform());
    item->m_Button = itemObject->AddComponent<engine::Button>();
    group->m_ItemTemplate = engine::Ref<game::FCRankGeneralItemView>(item);
    general->m_GroupTemplate = engine::Ref<game::FCRankGeneralGroup>(group);
    auto* generalRole = engine::GameObject::Create("RoleView", generalRoot->transform());
    auto* generalRoleView = generalRole->AddComponent<game::FCRoleView>();
    generalRoleView->m_RawImage =
        engine::GameObject::Create("Photo", generalRole->transform())->AddComponent<engine::RawImage>();
    generalRoleView->m_Loading = engine::GameObject::Create("Loading", generalRole->transform());
    general->m_RoleView = engine::Ref<game::FCRoleView>(generalRoleView);
    // The same build as the page's loadingButton, with the general layer's root as parent; keep
    // the two alike when changing either.
    auto generalButton = [generalRoot, sideButton, place, placeLoading](const char* name,
                                                                        engine::Vector2 at) {
        auto* object = engine::GameObject::Create(name, generalRoot->transform());
        placeLoading(object, sideButton, at);
        auto* button = object->AddComponent<game::FCLoadingButton>();
        auto* inner = engine::GameObject::Create("Button", object->transform());
        place(inner, sideButton, {});
        button->m_Button = inner->AddComponent<engine::Button>();
        button->m_Loading = engine::GameObject::Create("Loading", object->transform());
        return engine::Ref<game::FCLoadingButton>(button);
    };
    general->m_ButtonProfile = generalButton("ButtonProfile", {-375.0f, 300.0f});
    general->m_ButtonOutfit = generalButton("ButtonOutfit", {375.0f, 300.0f});
    popup->m_GeneralLayer = engine::Ref<game::FCRankGeneralLayer>(general);
    popup->m_EventLayer = engine::Ref<game::FCRankEventLayer>(layer);
    // At y -525 and 90 high, a tab reaches from -570 to -480, which is 30 below the list's end at
    // -450 and 30 above the body's at -600. With 300 wide tabs at x -200 and 200, 100 units stay
    // free between them.
    auto tab = [body, place](const char* name, float x) {
        auto* object = engine::GameObject::Create(name, body);
        place(object, {300.0f, 90.0f}, {x, -525.0f});
        auto* button = object->AddComponent<game::FCLeaderboardsButton>();
        // Neither mark is switched off here; SetEventLayer, called from Init, decides which one
        // shows.
        button->m_Selected = engine::GameObject::Create("Selected", object->transform());
        button->m_Normal = engine::GameObject::Create("Normal", object->transform());
        button->m_Button = object->AddComponent<engine::Button>();
        return engine::Ref<game::FCLeaderboardsButton>(button);
    };
    popup->m_ButtonEvent = tab("TabEvent", -200.0f);
    popup->m_ButtonGeneral = tab("TabGeneral", 200.0f);
    game::PopupTemplates::AddButton(*popup, "ButtonLeft", "");
    game::PopupTemplates::AddButton(*popup, "ButtonRight", "");
    // The page arrows in the columns beside the list.
    for (const auto& [name, x] : {std::pair{"ButtonLeft", -375.0f}, std::pair{"ButtonRight", 375.0f}}) {
        // No pointer to the arrow is kept from AddButton, so it is looked up by name under the
        // body. One that is not found is skipped, and the layer's Ref to it stays empty.
        engine::Transform* arrow = body->Find(name);
        if (arrow == nullptr) {
            continue;
        }
        // The comparison below goes through string_view because name is a plain character pointer,
        // and comparing two pointers would compare addresses, not text.
        place(arrow->gameObject(), sideButton, {x, 0.0f});
        (std::string_view(name) == "ButtonLeft" ? layer->m_ButtonLeft : layer->m_ButtonRight) =
            engine::Ref<engine::GameObject>(arrow->gameObject());
    }
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
}

} // namespace

// Create passes the same kTemplatePath to ComPopupManager, so the two have to stay equal. The tree
// is built when the lambda is called, not at registration.
HF_TEMPLATE(game::FCLeaderboardsPopup::kTemplatePath, [] { return BuildLeaderboardsPopup(); })
