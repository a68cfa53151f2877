#include "studio/core/debug/MWDebug.h"

#include "framework/core/logging/SecretMasker.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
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

// Names whose values are ids ("id", "playerId", "user_id").
bool IsIdName(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.size() >= 2 && lower.compare(lower.size() - 2, 2, "id") == 0;
}

// Resizes keeping the pivot in place: the lower-left offset moves by the growth times the pivot,
// the upper-right one by the growth times one minus the pivot.
void Resize(engine::RectTransform* rect, engine::Vector2 size) {
    const engine::Rect old = rect->rect();
    const engine::Vector2 growth{size.x - old.width, size.y - old.height};
    const engine::Vector2 pivot = rect->pivot();
    rect->set_offsetMin(rect->offsetMin() - growth * pivot);
    rect->set_offsetMax(rect->offsetMax() + growth * (engine::Vector2{1, 1} - pivot));
}

} // namespace

MWDebug::MWDebug(const MWDebug& other)
    : engine::MonoBehaviour(other), m_ItemRoot(other.m_ItemRoot), m_MoveRoot(other.m_MoveRoot),
      m_ButtonClose(other.m_ButtonClose), m_ButtonClear(other.m_ButtonClear), m_ButtonShow(other.m_ButtonShow),
      m_ButtonFullScreen(other.m_ButtonFullScreen), m_ButtonLeftBottm(other.m_ButtonLeftBottm),
      m_ButtonLeft(other.m_ButtonLeft), m_ScrollRect(other.m_ScrollRect),
      m_ItemRootLayoutGroup(other.m_ItemRootLayoutGroup), m_RootHeight(other.m_RootHeight),
      m_Spacing(other.m_Spacing), m_Inshow(other.m_Inshow), m_ShowType(other.m_ShowType),
      m_ScreenSize(other.m_ScreenSize), m_FilterPrefix(other.m_FilterPrefix) {}

std::string MWDebug::MaskLine(const std::string& text) {
    return fw::SecretMasker::MaskValuesAfter(fw::SecretMasker::Mask(text), &IsIdName);
}

void MWDebug::Init() {
    MWDebugWorld& world = World();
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
    debug->ButtonClose();
    engine::Object::DontDestroyOnLoad(go);
    return debug;
}

MWDebug* MWDebug::Current() {
    return World()._this.get();
}

void MWDebug::Log(const std::string& text) {
    MWDebugWorld& world = World();
    if (MWDebug* debug = world._this.get(); debug != nullptr && world.m_LogEnable) {
        debug->AddInfo(text);
    }
}

void MWDebug::SetLogEnable(bool enable) {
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
    world._this = nullptr;
}

void MWDebug::SetFilter(const std::string& prefix) {
    if (MWDebug* debug = Current()) {
        debug->m_FilterPrefix = prefix;
    }
}

void MWDebug::Start() {
    if (engine::Button* b = m_ButtonClose.get()) {
        b->onClick().AddListener([this] { ButtonClose(); });
    }
    if (engine::Button* b = m_ButtonClear.get()) {
        b->onClick().AddListener([this] { ButtonClear(); });
    }
    if (engine::Button* b = m_ButtonShow.get()) {
        b->onClick().AddListener([this] { ButtonShow(); });
    }
    if (engine::Button* b = m_ButtonFullScreen.get()) {
        b->onClick().AddListener([this] { ShowFullScreen(ShowType::FullScreen); });
    }
    if (engine::Button* b = m_ButtonLeftBottm.get()) {
        b->onClick().AddListener([this] { ShowFullScreen(ShowType::LeftBottom); });
    }
    if (engine::Button* b = m_ButtonLeft.get()) {
        b->onClick().AddListener([this] { ShowFullScreen(ShowType::Left); });
    }
    engine::VerticalLayoutGroup* layout =
        m_ItemRoot.get() != nullptr ? m_ItemRoot->gameObject()->GetComponent<engine::VerticalLayoutGroup>() : nullptr;
    m_Spacing = layout != nullptr ? layout->spacing() : 2;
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
    if (!m_FilterPrefix || text.rfind(*m_FilterPrefix, 0) == 0) {
        Log(text);
    }
}

void MWDebug::AddInfo(const std::string& text) {
    engine::RectTransform* root = m_ItemRoot.get();
    if (root == nullptr) {
        return;
    }
    const float previousHeight = m_RootHeight;
    MWDebugInfoItem* item = MWDebugInfoItem::Create(MaskLine(text), m_ScreenSize.x, root);
    if (item == nullptr) {
        return;
    }
    m_InfoItemList.emplace_back(item);
    m_RootHeight += item->Height() + m_Spacing;
    SetContentHeight(m_RootHeight);
    const float panelHeight = m_ScreenSize.y;
    if (m_RootHeight > panelHeight && ContentY() > previousHeight - panelHeight - FollowDistance) {
        SetScrollEnabled(false);
        SetContentPosition(m_RootHeight - panelHeight);
        SetScrollEnabled(true);
    }
}

void MWDebug::ShowFullScreen(ShowType type) {
    if (type == m_ShowType) {
        return;
    }
    m_ShowType = type;
    m_ScreenSize = PanelSize(type);
    const float position = ContentY();
    const float previousHeight = m_RootHeight;
    if (engine::RectTransform* move = m_MoveRoot.get()) {
        Resize(move, m_ScreenSize);
    }
    m_RootHeight = 10;
    for (const engine::Ref<MWDebugInfoItem>& ref : m_InfoItemList) {
        if (MWDebugInfoItem* item = ref.get()) {
            item->Reload(m_ScreenSize.x);
            m_RootHeight += item->Height() + m_Spacing;
        }
    }
    SetContentHeight(m_RootHeight);
    SetScrollEnabled(false);
    // The same share of the scroll range as before; a previous range of zero keeps the top.
    const float previousRange = previousHeight - m_ScreenSize.y;
    const float y = previousRange != 0 ? position / previousRange * (m_RootHeight - m_ScreenSize.y) : 0.0f;
    SetContentPosition(y);
    SetScrollEnabled(true);
}

void MWDebug::ButtonClose() {
    if (!m_Inshow) {
        return;
    }
    if (engine::RectTransform* move = m_MoveRoot.get()) {
        MCTransformExtensions::SetLocal_X(move, -m_ScreenSize.x);
        move->gameObject()->SetActive(false);
    }
    if (engine::Button* show = m_ButtonShow.get()) {
        show->gameObject()->SetActive(true);
    }
    m_Inshow = false;
}

void MWDebug::ButtonShow() {
    if (m_Inshow) {
        return;
    }
    if (engine::RectTransform* move = m_MoveRoot.get()) {
        MCTransformExtensions::SetLocal_X(move, 0);
        move->gameObject()->SetActive(true);
    }
    m_Inshow = true;
    if (engine::Button* show = m_ButtonShow.get()) {
        show->gameObject()->SetActive(false);
    }
}

void MWDebug::ButtonClear() {
    SetScrollEnabled(false);
    if (engine::RectTransform* root = m_ItemRoot.get()) {
        MCTransformExtensions::RemoveAllChildren(root);
        m_InfoItemList.clear();
        m_RootHeight = 10;
        SetContentHeight(10);
        MCTransformExtensions::SetLocal_Y(root, 0);
    }
    SetScrollEnabled(true);
}

void MWDebug::SetContentHeight(float height) {
    if (engine::RectTransform* root = m_ItemRoot.get()) {
        root->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
    }
}

void MWDebug::SetScrollEnabled(bool enabled) {
    if (engine::ScrollRect* scroll = m_ScrollRect.get()) {
        scroll->set_enabled(enabled);
    }
}

float MWDebug::ContentY() const {
    engine::RectTransform* root = m_ItemRoot.get();
    return root != nullptr ? root->anchoredPosition().y : 0.0f;
}

void MWDebug::SetContentPosition(float y) {
    if (engine::RectTransform* root = m_ItemRoot.get()) {
        root->set_anchoredPosition({0, y});
    }
}

} // namespace studio
HF_REGISTER_COMPONENT(studio::MWDebug)
