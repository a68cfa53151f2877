/*
 * Makes one row per required skill and keeps the rows by skill, so that a changed value can be
 * passed to its row and the panel can tell whether all are met.
 */
#include "game/dress/DressNeedSkillPanel.h"

#include "game/dress/DressNeedSkillItem.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"

HF_REGISTER_COMPONENT(game::DressNeedSkillPanel)

namespace game {

void DressNeedSkillPanel::InitData(const std::vector<std::pair<RoleSkillType, int>>& requirements) {
    allItems.clear();
    for (const auto& [type, value] : requirements) {
        engine::GameObject* templ = engine::Templates::Load(DressNeedSkillItem::kTemplatePath);
        if (templ == nullptr) {
            engine::Debug::LogError(std::string("DressNeedSkillPanel->InitData: no template ") +
                                    DressNeedSkillItem::kTemplatePath);
            return;
        }
        auto* go = engine::Object::Instantiate(templ, gridTrans.get(), false);
        auto* item = go->GetComponent<DressNeedSkillItem>();
        // A template without the component still yields a working row.
        if (item == nullptr) {
            item = go->AddComponent<DressNeedSkillItem>();
        }
        item->InitItem(type, value);
        allItems[type] = engine::Ref<DressNeedSkillItem>(item);
    }
}

void DressNeedSkillPanel::UpdateState(RoleSkillType type, int value) {
    auto it = allItems.find(type);
    // The Ref is tested as well, since a row may have been destroyed while its entry stays in the
    // map.
    if (it != allItems.end() && it->second) {
        it->second->UpdateItem(value);
    }
}

// A destroyed row is passed over. A live row that has had no UpdateState yet is unmatched, so the
// answer stays false until the rows have their values.
bool DressNeedSkillPanel::IsMatch() const {
    for (const auto& [type, item] : allItems) {
        if (item && !item->isMatch()) {
            return false;
        }
    }
    return true;
}

} // namespace game
