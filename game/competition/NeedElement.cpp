/*
 * Turns a list of skill needs into NeedItem objects and answers questions about the row as a
 * whole. InitData comes first; UpdateState then passes current values to the items by type, and
 * IsMatch and ShowGuide read the flag each item derived from them. A new item counts as unmet
 * until its first UpdateState, so a freshly filled row is not a match yet.
 */
#include "game/competition/NeedElement.h"

#include "game/competition/NeedItem.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"

namespace game {

void NeedElement::InitData(const Needs& needs) {
    for (const engine::Ref<NeedItem>& item : _items) {
        if (NeedItem* live = item.get()) {
            // Off the layout at once: the destroy itself waits for the end of the frame.
            live->transform()->SetParent(nullptr, false);
            engine::Object::Destroy(live->gameObject());
        }
    }
    _items.clear();
    _itemDictionary.clear();
    _needData = needs;
    // An empty list leaves the row without items, and IsMatch then returns true.
    if (needs.empty()) {
        return;
    }
    // One need loads "needItem_signal" plus the suffix, two or more load "needItem" plus the
    // suffix.
    const bool single = needs.size() == 1;
    const std::string name = std::string(single ? NeedItem::kSingleTemplatePath : NeedItem::kTemplatePath) + _itemNameSuffix;
    engine::GameObject* templ = engine::Templates::Load(name);
    if (templ == nullptr) {
        engine::Debug::LogError("NeedElement->InitData: no template " + name);
        return;
    }
    engine::Transform* parent = _itemLayout ? _itemLayout.get() : transform();
    for (std::size_t i = 0; i < needs.size(); ++i) {
        auto* go = engine::Object::Instantiate(templ, parent, false);
        NeedItem* item = go->GetComponent<NeedItem>();
        if (item == nullptr) {
            engine::Debug::LogError("NeedElement->InitData: template " + name + " has no item");
            engine::Object::Destroy(go);
            continue;
        }
        // A single item keeps the orientation its template gives it.
        if (!single) {
            item->SetPosIndex(static_cast<int>(i));
        }
        item->SetData(needs[i].first, needs[i].second);
        _items.emplace_back(item);
        // Types should be unique within needs: for a repeated type the map keeps the later item,
        // and UpdateState reaches just that one.
        _itemDictionary[needs[i].first] = engine::Ref<NeedItem>(item);
    }
}

NeedItem* NeedElement::Item(RoleSkillType type) const {
    auto found = _itemDictionary.find(type);
    return found == _itemDictionary.end() ? nullptr : found->second.get();
}

void NeedElement::UpdateState(RoleSkillType type, int current) {
    if (NeedItem* item = Item(type)) {
        item->SetState(current);
    }
}

bool NeedElement::IsMatch() const {
    // Items whose object is gone are passed over, so they do not hold the row back.
    for (const engine::Ref<NeedItem>& item : _items) {
        if (const NeedItem* live = item.get(); live != nullptr && !live->IsMatch()) {
            return false;
        }
    }
    return true;
}

bool NeedElement::ShowGuide() {
    for (const engine::Ref<NeedItem>& item : _items) {
        if (NeedItem* live = item.get(); live != nullptr && !live->IsMatch()) {
            live->ShowGuide();
            return true;
        }
    }
    return false;
}

void NeedElement::HideGuide() {
    for (const engine::Ref<NeedItem>& item : _items) {
        if (NeedItem* live = item.get(); live != nullptr && !live->IsMatch()) {
            live->HideGuide();
        }
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::NeedElement)
