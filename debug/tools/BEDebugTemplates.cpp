// The templates of the backend's on-screen log: the overlay (a sliding panel with a scroll view,
// its buttons, the show button outside the panel and the detail popup with its two pages), one
// log line, and the tip. The overlay's canvas scales a 1366 x 768 reference screen, so the fixed
// panel sizes fit any screen.
#include "debug/tools/BEDebug.h"
#include "debug/tools/BEDebugButtons.h"
#include "debug/tools/BEDebugEventLayer.h"
#include "debug/tools/BEDebugInfoItem.h"
#include "debug/tools/BEDebugPopup.h"
#include "debug/tools/BEDebugStatusLayer.h"
#include "debug/tools/BEDebugTip.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/math/Color32.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/CanvasScaler.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/MWDebugTemplateParts.h"

namespace {

engine::Text* BEDebugTemplatesLabel(engine::GameObject* parent, const char* label) {
    auto* rect = studio::debugtemplates::AddChild("Text", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->set_text(label);
    // Presses pass through the text to the button image behind it.
    text->set_raycastTarget(false);
    return text;
}

engine::Button* BEDebugTemplatesButton(const char* name, const char* label, engine::GameObject* parent,
                                       float x, float y = 0) {
    // The anchors and the pivot are all upper left corners, so x runs right and a positive y lifts
    // the button above the parent's upper edge. At 120 wide, callers step x by 124 to leave gaps
    // of 4.
    auto* rect = studio::debugtemplates::AddChild(name, parent, {0, 1}, {0, 1}, {0, 1}, {120, 48});
    rect->set_anchoredPosition({x, y});
    rect->gameObject()->AddComponent<engine::Image>();
    BEDebugTemplatesLabel(rect->gameObject(), label);
    return rect->gameObject()->AddComponent<engine::Button>();
}

// A vertical scroll view filling the parent below its top bar, with a content rect at its top.
engine::ScrollRect* BEDebugTemplatesScroll(const char* name, engine::GameObject* parent,
                                           engine::Vector2 anchorMin, engine::Vector2 anchorMax, float top,
                                           float contentHeight) {
    // Stretched over the anchors' area less top: in a page 712 high with top 56 the view is 656
    // high. The pivot is at the upper left, so the shift below by the same top lowers the upper
    // edge and leaves the lower edge on the parent's.
    auto* view = studio::debugtemplates::AddChild(name, parent, anchorMin, anchorMax, {0, 1}, {0, -top});
    view->set_anchoredPosition({0, -top});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    // Pinned to the view's upper edge and as wide as it, so a larger height grows downwards.
    auto* content = studio::debugtemplates::AddChild("Content", view->gameObject(), {0, 1}, {1, 1}, {0.5f, 1},
                                                     {0, contentHeight});
    scroll->set_content(content);
    scroll->set_viewport(view);
    scroll->set_horizontal(false);
    scroll->set_movementType(engine::ScrollRect::MovementType::Clamped);
    return scroll;
}

// Call after the scroll view has its content, since the text becomes that content's child. The
// height of 30 is only a start; the status page refits it with each text.
engine::Text* BEDebugTemplatesPageText(engine::ScrollRect* scroll) {
    auto* rect = studio::debugtemplates::AddChild("TextInfo", scroll->content()->gameObject(), {0, 1}, {1, 1},
                                                  {0, 1}, {0, 30});
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->set_fontSize(20);
    text->set_horizontalOverflow(engine::HorizontalWrapMode::Wrap);
    return text;
}

// Builds both pages and hands the popup Refs to its parts. No listener is added here; the popup
// and its status page add their own when they first run.
debugtools::BEDebugPopup* BEDebugTemplatesPopup(engine::GameObject* parent) {
    auto* rect =
        studio::debugtemplates::AddChild("BEDebugPopup", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    rect->gameObject()->AddComponent<engine::Image>()->set_color(engine::Color32(0, 0, 0, 200));
    auto* popup = rect->gameObject()->AddComponent<debugtools::BEDebugPopup>();
    engine::GameObject* go = rect->gameObject();
    popup->m_ButttonState = BEDebugTemplatesButton("ButtonState", "State", go, 0);
    popup->m_ButtonEventJson = BEDebugTemplatesButton("ButtonEventJson", "Event", go, 124);
    popup->m_ButtonClose = BEDebugTemplatesButton("ButtonClose", "Close", go, 248);

    // The tab row is 48 high, so a page starting at 56 leaves a gap of 8. On a popup 768 high the
    // page is 712 high.
    auto* statusRect = studio::debugtemplates::AddChild("StatusLayer", go, {0, 0}, {1, 1}, {0, 1}, {0, -56});
    statusRect->set_anchoredPosition({0, -56});
    auto* status = statusRect->gameObject()->AddComponent<debugtools::BEDebugStatusLayer>();
    status->m_ButtonStatus = BEDebugTemplatesButton("ButtonStatus", "Status", statusRect->gameObject(), 0);
    status->m_ButtonCategory =
        BEDebugTemplatesButton("ButtonCategory", "Category", statusRect->gameObject(), 124);
    status->m_ScrollRect =
        BEDebugTemplatesScroll("ScrollView", statusRect->gameObject(), {0, 0}, {1, 1}, 56, 10);
    status->m_TextInfo = BEDebugTemplatesPageText(status->m_ScrollRect.get());
    popup->m_StatusLayer = status;

    auto* eventRect = studio::debugtemplates::AddChild("EventLayer", go, {0, 0}, {1, 1}, {0, 1}, {0, -56});
    eventRect->set_anchoredPosition({0, -56});
    auto* events = eventRect->gameObject()->AddComponent<debugtools::BEDebugEventLayer>();
    events->m_ButtonAll = BEDebugTemplatesButton("ButtonAll", "All", eventRect->gameObject(), 0);
    events->m_ButtonMatch = BEDebugTemplatesButton("ButtonMatch", "Match", eventRect->gameObject(), 124);
    events->m_ButtonInwork = BEDebugTemplatesButton("ButtonInwork", "In work", eventRect->gameObject(), 248);
    events->m_ButtonCopy = BEDebugTemplatesButton("ButtonCopy", "Copy", eventRect->gameObject(), 372);
    // The list takes the left 30 % of the width and the text the rest. Its content starts at
    // height 0, having no entries yet.
    events->m_LeftScroll =
        BEDebugTemplatesScroll("LeftScroll", eventRect->gameObject(), {0, 0}, {0.3f, 1}, 56, 0);
    auto* list = events->m_LeftScroll->content()->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // Each entry keeps its own height, and spare room is not shared out among them.
    list->set_childControlHeight(false);
    list->set_childForceExpandHeight(false);
    events->m_RightScroll =
        BEDebugTemplatesScroll("RightScroll", eventRect->gameObject(), {0.3f, 0}, {1, 1}, 56, 10);
    events->m_RightText = BEDebugTemplatesPageText(events->m_RightScroll.get());

    // The height of 70 equals BEDebugEventLayer::kItemHeight; change both together.
    auto* itemRect = studio::debugtemplates::AddChild("EventItem", eventRect->gameObject(), {0, 1}, {1, 1},
                                                      {0.5f, 1}, {0, 70});
    itemRect->gameObject()->AddComponent<engine::Image>();
    auto* item = itemRect->gameObject()->AddComponent<debugtools::BEDebugEventItemButton>();
    item->m_Text = BEDebugTemplatesLabel(itemRect->gameObject(), "");
    item->m_Button = itemRect->gameObject()->AddComponent<engine::Button>();
    // The pattern entry hangs beside the list, not in its content, and is inactive, so the list
    // does not lay it out.
    itemRect->gameObject()->SetActive(false);
    events->m_ItemTemplate = item;
    popup->m_EventLayer = events;

    // Built closed, with both pages left active inside; the first ShowLayer hides the one not
    // wanted.
    go->SetActive(false);
    return popup;
}

} // namespace

HF_TEMPLATE(debugtools::BEDebug::kTemplate, [] {
    auto* root = engine::GameObject::Create("BEDebugLayer");
    studio::debugtemplates::AddRect(root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    auto* canvas = root->AddComponent<engine::Canvas>();
    // High, yet below the tip's 32001, so a tip lies over the overlay.
    canvas->set_sortingOrder(31999);
    // The panel sizes are canvas units of a 1366 x 768 screen, scaled to the real one.
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->set_uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_referenceResolution({1366, 768});
    // Expand takes the smaller of the two ratios, so the canvas never gets smaller than the
    // reference. A 2732 x 1152 screen gives 2 and 1.5; at scale 1.5 the canvas is about 1821 x
    // 768.
    scaler->set_screenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    auto* debug = root->AddComponent<debugtools::BEDebug>();

    auto* move = studio::debugtemplates::AddChild("MoveRoot", root, {0, 0}, {0, 0}, {0, 0}, {800, 400});
    move->gameObject()->AddComponent<engine::Image>()->set_color(engine::Color32(0, 0, 40, 160));
    // Covers the whole panel, as the buttons stand above it and take no room inside.
    auto* scrollView =
        studio::debugtemplates::AddChild("ScrollView", move->gameObject(), {0, 0}, {1, 1}, {0, 1}, {0, 0});
    auto* scroll = scrollView->gameObject()->AddComponent<engine::ScrollRect>();
    auto* content = studio::debugtemplates::AddLogItemRoot(scroll);
    // AddLogItemRoot is relied on to put the layout group on the content; otherwise the overlay
    // would get null here.
    auto* layout = content->gameObject()->GetComponent<engine::VerticalLayoutGroup>();
    scroll->set_movementType(engine::ScrollRect::MovementType::Clamped);

    debug->m_ItemRoot = content;
    debug->m_MoveRoot = move;
    debug->m_ScrollRect = scroll;
    debug->m_ItemRootLayoutGroup = layout;
    engine::GameObject* bar = move->gameObject();
    // With y at 56 a button of 48 stands from 8 to 56 above the panel's upper edge. The row of ten
    // ends at 1116 + 120 = 1236, past the panel's 800 but within the reference width of 1366.
    debug->m_ButtonClose = BEDebugTemplatesButton("ButtonClose", "Close", bar, 0, 56);
    debug->m_ButtonClear = BEDebugTemplatesButton("ButtonClear", "Clear", bar, 124, 56);
    debug->m_ButtonDetail = BEDebugTemplatesButton("ButtonDetail", "Detail", bar, 248, 56);
    debug->m_ButtonLeftBottm = BEDebugTemplatesButton("ButtonLeftBottom", "Small", bar, 372, 56);
    debug->m_ButtonLeft = BEDebugTemplatesButton("ButtonLeft", "Tall", bar, 496, 56);
    debug->m_ButtonFullScreen = BEDebugTemplatesButton("ButtonFullScreen", "Full", bar, 620, 56);
    // This button and the three after it carry their own component, so the overlay keeps no Ref to
    // them.
    BEDebugTemplatesButton("ButtonCopyEventData", "Copy json", bar, 744, 56)
        ->gameObject()
        ->AddComponent<debugtools::BEDebugCopyEventData>();
    // The same component serves this button and the promotion one; actionType alone, 1 here and 3
    // there, tells them apart.
    BEDebugTemplatesButton("ButtonTriggerSale", "Sale", bar, 868, 56)
        ->gameObject()
        ->AddComponent<debugtools::BETestEventTrigger>()
        ->actionType = 1;
    BEDebugTemplatesButton("ButtonPromotionRecord", "Promotion", bar, 992, 56)
        ->gameObject()
        ->AddComponent<debugtools::BETestEventTrigger>()
        ->actionType = 3;
    BEDebugTemplatesButton("ButtonOpenPersistent", "Folder", bar, 1116, 56)
        ->gameObject()
        ->AddComponent<debugtools::BEDebugOpenPersistentFolder>();
    // A child of the root, so it does not travel with the panel; inactive at first.
    debug->m_ButtonShow = BEDebugTemplatesButton("ButtonShow", "BE", root, 0);
    debug->m_ButtonShow->gameObject()->SetActive(false);
    // Added last, so it is drawn over the panel and the show button.
    debug->m_DebugDataPopup = BEDebugTemplatesPopup(root);
    return root;
})

HF_TEMPLATE("BEDebugInfoItem", [] {
    // Create finds this template by BEDebugInfoItem::TemplatePath, so both names must stay equal.
    return studio::debugtemplates::MakeInfoItem<debugtools::BEDebugInfoItem>("BEDebugInfoItem");
})

HF_TEMPLATE(debugtools::BEDebugTip::kTemplate, [] {
    auto* root = engine::GameObject::Create("BEDebugTip");
    studio::debugtemplates::AddRect(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 80});
    // The tip is made without a parent, so it needs a canvas of its own.
    root->AddComponent<engine::Canvas>()->set_sortingOrder(32001);
    auto* tip = root->AddComponent<debugtools::BEDebugTip>();
    // Empty until Init; without this Ref, Init would set no text.
    tip->m_TipTxt = BEDebugTemplatesLabel(root, "");
    return root;
})
