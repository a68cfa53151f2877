// The templates of the on-screen debug log: the overlay (a sliding panel with a scroll view, its
// buttons and the show button outside the panel) and one line (a grey background with a text).
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/math/Color32.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/MWDebug.h"
#include "studio/core/debug/MWDebugInfoItem.h"
#include "studio/core/debug/MWDebugTemplateParts.h"

namespace {

// Places a 120 x 48 button at the parent's top left corner, x units to the right. The label's
// anchors span the whole button and its size delta is zero, so it fills the button. The panel's
// buttons are 124 apart, which leaves gaps of 4.
engine::Button* Button(const char* name, const char* label, engine::GameObject* parent, float x) {
    auto* rect = studio::debugtemplates::AddChild(name, parent, {0, 1}, {0, 1}, {0, 1}, {120, 48});
    rect->set_anchoredPosition({x, 0});
    rect->gameObject()->AddComponent<engine::Image>();
    auto* text =
        studio::debugtemplates::AddChild("Text", rect->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    text->gameObject()->AddComponent<engine::Text>()->set_text(label);
    return rect->gameObject()->AddComponent<engine::Button>();
}

} // namespace

HF_TEMPLATE("MWDebugLayer", [] {
    auto* root = engine::GameObject::Create("MWDebugLayer");
    studio::debugtemplates::AddRect(root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    auto* canvas = root->AddComponent<engine::Canvas>();
    // Canvases with a lower sorting order are drawn beneath the log.
    canvas->set_sortingOrder(32000);
    auto* debug = root->AddComponent<studio::MWDebug>();

    // Anchors and pivot share the bottom left corner, so a resized panel grows up and to the right
    // from there.
    auto* move = studio::debugtemplates::AddChild("MoveRoot", root, {0, 0}, {0, 0}, {0, 0}, {800, 400});
    move->gameObject()->AddComponent<engine::Image>()->set_color(engine::Color32(0, 0, 0, 160));
    auto* scrollView =
        studio::debugtemplates::AddChild("ScrollView", move->gameObject(), {0, 0}, {1, 1}, {0, 1}, {0, -56});
    // The view is 56 shorter than the panel and hangs from its top edge, so moving it down by 56
    // brings its bottom level with the panel's: 344 high in a panel of 400, with the strip above
    // free for the 48 high buttons.
    scrollView->set_anchoredPosition({0, -56});
    auto* scroll = scrollView->gameObject()->AddComponent<engine::ScrollRect>();
    auto* content = studio::debugtemplates::AddLogItemRoot(scroll);
    // Found here because AddLogItemRoot has just added it to the content.
    auto* layout = content->gameObject()->GetComponent<engine::VerticalLayoutGroup>();

    debug->m_ItemRoot = content;
    debug->m_MoveRoot = move;
    debug->m_ScrollRect = scroll;
    debug->m_ItemRootLayoutGroup = layout;
    debug->m_ButtonClose = Button("ButtonClose", "Close", move->gameObject(), 0);
    debug->m_ButtonClear = Button("ButtonClear", "Clear", move->gameObject(), 124);
    debug->m_ButtonLeftBottm = Button("ButtonLeftBottom", "Small", move->gameObject(), 248);
    debug->m_ButtonLeft = Button("ButtonLeft", "Tall", move->gameObject(), 372);
    debug->m_ButtonFullScreen = Button("ButtonFullScreen", "Full", move->gameObject(), 496);
    // A child of the root, not of the panel: hiding the panel must not hide the button that brings
    // it back.
    debug->m_ButtonShow = Button("ButtonShow", "Log", root, 0);
    debug->m_ButtonShow->gameObject()->SetActive(false);
    return root;
})

HF_TEMPLATE("MWDebugInfoItem",
            [] { return studio::debugtemplates::MakeInfoItem<studio::MWDebugInfoItem>("MWDebugInfoItem"); })
