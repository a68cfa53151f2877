/*
 * Builds the nodes of the level map and turns level numbers into states, pictures and button keys.
 * Create clones a registered template, puts the level's number on it and places it; SetState must
 * follow, since a new node keeps the default Ready state and an empty picture name until then. The
 * number travels in the button key, so a tap can be turned back into a level by LevelOfKey without
 * a pointer to the node. The templates at the end are built in code and supply the icon and number
 * references that Create and SetState use.
 */
#include "game/competition/LevelItem.h"

#include "runtime/base/Number.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"

namespace game {

LevelItem* LevelItem::Create(const LevelInfo& info, int index, engine::Transform* parent, bool isCurrent) {
    const char* path = isCurrent ? kStartTemplatePath : kTemplatePath;
    engine::GameObject* templ = engine::Templates::Load(path);
    if (templ == nullptr) {
        engine::Debug::LogError(std::string("LevelItem->Create: no template ") + path);
        return nullptr;
    }
    auto* go = engine::Object::Instantiate(templ, parent, false);
    go->set_name(kKeyPrefix + std::to_string(index));
    auto* item = go->GetComponent<LevelItem>();
    if (item == nullptr) {
        engine::Debug::LogError(std::string("LevelItem->Create: the template ") + path + " has no LevelItem");
        engine::Object::Destroy(go);
        return nullptr;
    }
    item->_index = index;
    item->_info = info;
    // LevelOfKey reads this same form back, so the prefix and the plain decimal number must stay
    // in step with it.
    item->set_ButtonKey(kKeyPrefix + std::to_string(index));
    if (auto* rect = go->GetComponent<engine::RectTransform>()) {
        rect->set_anchoredPosition(info.pos);
    } else {
        go->transform()->set_localPosition({info.pos.x, info.pos.y, 0.0f});
    }
    if (engine::Text* text = item->_level.get()) {
        text->set_text(std::to_string(index));
    }
    return item;
}

// The limit is tested first, so it wins over progress. With a limit of 28 and progress 5, level 4
// is Over, 5 is Start and 6 is Ready; with progress 40, level 28 is Over but 29 is still Ready.
LevelState LevelItem::StateFor(int index, int curProgress, int pLimitLevel) {
    if (index > pLimitLevel) {
        return LevelState::Ready;
    }
    if (index < curProgress) {
        return LevelState::Over;
    }
    return index == curProgress ? LevelState::Start : LevelState::Ready;
}

const char* LevelItem::PictureFor(LevelState state) {
    switch (state) {
    case LevelState::Over:
        return "Complete";
    case LevelState::Start:
        return "Starting";
    case LevelState::Ready:
        break;
    }
    return "Prepare";
}

int LevelItem::LevelOfKey(const std::string& key) {
    const std::string prefix = kKeyPrefix;
    int level = 0;
    // The prefix is checked before substr, so the cut cannot start past the end of a shorter key.
    // "LevelItem_12" gives 12, while "LevelItem_0" gives 0, the same answer as a foreign key.
    if (key.rfind(prefix, 0) != 0 || !base::TryParseInt(key.substr(prefix.size()), level) || level < 1) {
        return 0;
    }
    return level;
}

void LevelItem::SetState(int curProgress, int pLimitLevel) {
    _state = StateFor(_index, curProgress, pLimitLevel);
    _picture = PictureFor(_state);
    if (engine::Image* icon = _icon.get()) {
        // When no sprite loads, the icon keeps what it showed before, though _state and _picture
        // have already changed.
        if (auto* sprite = engine::Resources::Load<engine::Sprite>("UI/" + _picture)) {
            icon->set_sprite(sprite);
        }
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::LevelItem)

namespace {

// The node's size in the popups' reference units; the nodes stand 200 apart along the map.
constexpr engine::Vector2 kNodeSize{160.0f, 160.0f};

// A part drawn over the whole node that leaves the tap to the node's own picture.
template <class T> T* AddPart(engine::GameObject* root, const char* name) {
    auto* go = engine::GameObject::Create(name, root->transform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    // Anchors on opposite corners with no extra size stretch the part to the root's full
    // rectangle.
    rect->set_anchorMin(engine::Vector2::zero());
    rect->set_anchorMax(engine::Vector2::one());
    rect->set_sizeDelta(engine::Vector2::zero());
    auto* part = go->AddComponent<T>();
    part->set_raycastTarget(false);
    return part;
}

engine::GameObject* BuildLevelItemTemplate(const char* name) {
    auto* root = engine::GameObject::Create(name);
    // A node's place is measured from the left edge of the map, at its middle height.
    auto* rect = root->AddComponent<engine::RectTransform>();
    // Both anchors share one point, so sizeDelta is the node's real size and the position Create
    // sets is an offset from that point.
    rect->set_anchorMin({0.0f, 0.5f});
    rect->set_anchorMax({0.0f, 0.5f});
    rect->set_sizeDelta(kNodeSize);
    // The node's own picture is what a touch hits.
    root->AddComponent<engine::Image>()->set_color(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    auto* item = root->AddComponent<game::LevelItem>();
    item->set_requiresContext(false);
    item->_icon = engine::Ref<engine::Image>(AddPart<engine::Image>(root, "Icon"));
    item->_level = engine::Ref<engine::Text>(AddPart<engine::Text>(root, "Level"));
    return root;
}

} // namespace

// Both templates have the same build and differ in the root's name; Create picks between them by
// path.
HF_TEMPLATE(game::LevelItem::kTemplatePath, [] { return BuildLevelItemTemplate("LevelItem"); })
HF_TEMPLATE(game::LevelItem::kStartTemplatePath, [] { return BuildLevelItemTemplate("LevelItem_start"); })
