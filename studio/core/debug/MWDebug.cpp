/*
 * Keeps one log overlay per engine world and feeds text lines into it. Init creates it closed from
 * the template; the static Log then passes each line to AddInfo, which masks it, makes an item
 * under the list root and lets the base class grow and scroll the list. The static operations
 * share MWDebugWorld, and lines logged before Init or after Clear are dropped.
 */
#include "studio/core/debug/MWDebug.h"

#include "framework/core/logging/SecretMasker.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/RectTransform.h"
#include "studio/core/debug/MWDebugInfoItem.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "studio/ui/MCTransformExtensions.h"

#include <algorithm>
#include <cctype>

namespace studio {

namespace {

// The overlay of an engine and whether it takes lines.
struct MWDebugWorld {
    engine::Ref<MWDebug> _this;
    bool m_LogEnable = true;
};

MWDebugWorld& World() {
    return detail::World<MWDebugWorld>();
}

// Resizes keeping the pivot in place: the lower-left offset moves by the growth times the pivot,
// the upper-right one by the growth times one minus the pivot.
void Resize(engine::RectTransform* rect, engine::Vector2 size) {
    // Going from 800 by 400 to 1366 by 400 gives a growth of 566 by 0; with a pivot of 0.5 the
    // left edge moves by -283 and the right one by +283.
    const engine::Rect old = rect->rect();
    const engine::Vector2 growth{size.x - old.width, size.y - old.height};
    const engine::Vector2 pivot = rect->pivot();
    rect->set_offsetMin(rect->offsetMin() - growth * pivot);
    rect->set_offsetMax(rect->offsetMax() + growth * (engine::Vector2{1, 1} - pivot));
}

} // namespace

MWDebug::MWDebug(const MWDebug&) = default;

std::string MWDebug::MaskLine(const std::string& text) {
    return fw::SecretMasker::Mask(text);
}

void MWDebug::Init() {
    MWDebugWorld& world = World();
    // A failed Create leaves the reference null, so the next Init tries again.
    if (world.m_LogEnable && !world._this.get()) {
        world._this = engine::Ref<MWDebug>(Create());
    }
}

MWDebug* MWDebug::Create() {
    engine::GameObject* original = engine::Templates::Load(TemplatePath);
    if (original == nullptr) {
        engine::Debug::LogError(std::string("MWDebug->Create: no template \"") + TemplatePath + "\"");
        return nullptr;
    }
    engine::GameObject* go = engine::Object::Instantiate(original);
    MWDebug* debug = go != nullptr ? go->GetComponent<MWDebug>() : nullptr;
    if (debug == nullptr) {
        engine::Debug::LogError(std::string("MWDebug->Create: \"") + TemplatePath + "\" has no MWDebug");
        if (go != nullptr) {
            engine::Object::Destroy(go);
        }
        return nullptr;
    }
    // Closing works before Start has run because the panel begins as shown and its size defaults
    // to 800 by 400.
    debug->ButtonClose();
    engine::Object::DontDestroyOnLoad(go);
    return debug;
}

MWDebug* MWDebug::Current() {
    return World()._this.get();
}

void MWDebug::Log(const std::string& text) {
    MWDebugWorld& world = World();
    // The filter prefix is not applied here; only Log1 looks at it.
    if (MWDebug* debug = world._this.get(); debug != nullptr && world.m_LogEnable) {
        debug->AddInfo(text);
    }
}

void MWDebug::SetLogEnable(bool enable) {
    // Turning lines off leaves an existing overlay and its lines in place, but also keeps Init
    // from making a new one.
    World().m_LogEnable = enable;
}

bool MWDebug::IsActive() {
    MWDebug* debug = Current();
    return debug != nullptr && debug->gameObject()->activeSelf();
}

void MWDebug::SetActive(bool active) {
    if (MWDebug* debug = Current()) {
        debug->gameObject()->SetActive(active);
    }
}

void MWDebug::Clear() {
    MWDebugWorld& world = World();
    if (MWDebug* debug = world._this.get()) {
        engine::Object::Destroy(debug->gameObject());
    }
    // With the reference dropped, a following Init builds a new overlay.
    world._this = nullptr;
}

void MWDebug::SetFilter(const std::string& prefix) {
    if (MWDebug* debug = Current()) {
        debug->m_FilterPrefix = prefix;
    }
}

void MWDebug::Start() {
    ListenPanelButtons();
    m_ScreenSize = PanelSize(m_ShowType);
}

engine::Vector2 MWDebug::PanelSize(ShowType type) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // The tall panels fill the screen's height at a reference width of 1366 units.
    const float tall = w > 0 ? h * 1366.0f / w - 68.0f : 400.0f;
    switch (type) {
    case ShowType::Left:
        return {800, tall};
    case ShowType::FullScreen:
        return {1366, tall};
    default:
        return {800, 400};
    }
}

void MWDebug::Log1(const std::string& text) {
    // Searching backwards from position 0 can match only at the start of the text, and an empty
    // prefix lets every line pass. The static Log then applies the enable switch too.
    if (!m_FilterPrefix || text.rfind(*m_FilterPrefix, 0) == 0) {
        Log(text);
    }
}

void MWDebug::AddInfo(const std::string& text) {
    engine::RectTransform* root = m_ItemRoot.get();
    if (root == nullptr) {
        return;
    }
    MWDebugInfoItem* item = MWDebugInfoItem::Create(MaskLine(text), m_ScreenSize.x, root);
    if (item == nullptr) {
        return;
    }
    // Only an item that was made is listed and measured, which keeps the list and the content
    // height in step.
    m_InfoItemList.emplace_back(item);
    AddLineHeight(item->Height(), FollowDistance);
}

void MWDebug::ShowFullScreen(ShowType type) {
    if (type == m_ShowType) {
        return;
    }
    m_ShowType = type;
    m_ScreenSize = PanelSize(type);
    const float position = ContentY();
    // Saved now because ReloadLines overwrites m_RootHeight with the sum for the new width.
    const float previousHeight = m_RootHeight;
    if (engine::RectTransform* move = m_MoveRoot.get()) {
        Resize(move, m_ScreenSize);
    }
    ReloadLines(m_InfoItemList);
    // The same share of the scroll range as before; a previous range of zero keeps the top.
    const float previousRange = previousHeight - m_ScreenSize.y;
    MoveContentTo(previousRange != 0 ? position / previousRange * (m_RootHeight - m_ScreenSize.y) : 0.0f);
}

void MWDebug::ButtonClear() {
    // Lines, height and position go back to the start together. Without a list root nothing is
    // cleared, yet scrolling is still switched back on.
    SetScrollEnabled(false);
    if (engine::RectTransform* root = m_ItemRoot.get()) {
        MCTransformExtensions::RemoveAllChildren(root);
        m_InfoItemList.clear();
        ResetContentHeight();
        MCTransformExtensions::SetLocal_Y(root, 0);
    }
    SetScrollEnabled(true);
}

} // namespace studio
HF_REGISTER_COMPONENT(studio::MWDebug)
