/*
 * Mirrors the saddle bag on screen. Start finds the bag, subscribes to its signals, builds the
 * slot backgrounds and then a widget for each stack already held. Later changes arrive through
 * Add, UpdateData and OnBagUpgrade, a click on the button goes to the bag's DoBagUpgrade, and
 * OnDestroy ends the subscriptions. Backgrounds are appended and kept, so an upgrade unlocks those
 * already there before adding the following level's.
 */
#include "game/training/PackUIControl.h"

#include "game/training/CollectionItem.h"
#include "game/training/PackItemBg.h"
#include "game/training/PackManager.h"
#include "game/training/PackUnlockButton.h"
#include "game/ui/ComAnimTool.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/MirraLocalization.h"
#include "studio/core/modules/MirraRoot.h"

HF_REGISTER_COMPONENT(game::PackUIControl)

namespace game {

namespace {

// Falls back to an empty object named after the path, which is why the callers add the component
// themselves when GetComponent finds none.
engine::GameObject* FromTemplate(const char* path, engine::Transform* parent) {
    if (engine::GameObject* original = engine::Templates::Load(path)) {
        return engine::Object::Instantiate(original, parent);
    }
    return engine::GameObject::Create(path, parent);
}

} // namespace

void PackUIControl::Start() {
    if (!packManager) {
        if (auto bound = studio::MirraRoot::TryGetInstance<PackManager>()) {
            packManager = engine::Ref<PackManager>(bound.get());
        }
    }
    PackManager* pack = packManager.get();
    if (pack == nullptr) {
        return;
    }
    // The listeners capture a Ref instead of the bare pointer and test it on each call, so one
    // whose panel no longer resolves does nothing.
    const engine::Ref<PackUIControl> self(this);
    addId_ = pack->AddNewCollection.AddListener([self](const std::shared_ptr<GameGoodsData>& s) {
        if (PackUIControl* panel = self.get()) {
            panel->Add(s);
        }
    });
    updateId_ = pack->UpdateCollection.AddListener([self](const std::shared_ptr<GameGoodsData>& s) {
        if (PackUIControl* panel = self.get()) {
            panel->UpdateData(s);
        }
    });
    upgradeId_ = pack->OnBagUpgrade.AddListener([self] {
        if (PackUIControl* panel = self.get()) {
            panel->OnBagUpgrade();
        }
    });
    if (PackUnlockButton* button = _unlockButton.get()) {
        const engine::Ref<PackManager> bag = packManager;
        clickToken_ = button->OnClickEvent.Subscribe([bag](studio::MirraUINormalButton*) {
            if (PackManager* p = bag.get()) {
                p->DoBagUpgrade();
            }
        });
    }
    CollectionDic.clear();
    InitPackBG();
    // Stacks picked before this panel subscribed sent their signal unheard, so they get their
    // widgets here.
    for (const auto& stack : pack->PackItemList) {
        Add(stack);
    }
}

void PackUIControl::OnDestroy() {
    if (PackManager* pack = packManager.get()) {
        pack->AddNewCollection.RemoveListener(addId_);
        pack->UpdateCollection.RemoveListener(updateId_);
        pack->OnBagUpgrade.RemoveListener(upgradeId_);
    }
    if (PackUnlockButton* button = _unlockButton.get()) {
        button->OnClickEvent.Unsubscribe(clickToken_);
    }
}

PackItemBg* PackUIControl::AddSlot(bool locked) {
    engine::Transform* layer = _bgLayer ? _bgLayer.get() : transform();
    engine::GameObject* object = FromTemplate(PackItemBg::kTemplatePath, layer);
    auto* slot = object->GetComponent<PackItemBg>();
    if (slot == nullptr) {
        slot = object->AddComponent<PackItemBg>();
    }
    slot->SetIsLock(locked);
    _packItemBgs.emplace_back(slot);
    return slot;
}

void PackUIControl::InitPackBG() {
    PackManager* pack = packManager.get();
    if (pack == nullptr) {
        return;
    }
    for (int i = 0; i < pack->PackSize; ++i) {
        AddSlot(false);
    }
    InitUnlockPart();
}

void PackUIControl::InitUnlockPart() {
    PackManager* pack = packManager.get();
    if (pack == nullptr) {
        return;
    }
    // There are titles for levels 0 to 2; another level shows an empty title instead of reading
    // past the array.
    static const char* const titles[] = {"txt_freeride_bag_small", "txt_freeride_bag_mid",
                                         "txt_freeride_bag_big"};
    if (engine::Text* title = _titleText.get()) {
        title->set_text(pack->BagLevel >= 0 && pack->BagLevel < 3
                            ? studio::MirraLocalization::Get(titles[pack->BagLevel])
                            : std::string());
    }
    PackUnlockButton* button = _unlockButton.get();
    if (!pack->NextLevelBagData) {
        if (button != nullptr) {
            button->gameObject()->SetActive(false);
        }
        return;
    }
    // With 6 slots now and 9 on the next level, i runs over 6, 7 and 8 and adds three locked
    // backgrounds.
    for (int i = pack->PackSize; i < pack->NextLevelBagData->Slots; ++i) {
        AddSlot(true);
    }
    if (button != nullptr) {
        button->gameObject()->SetActive(true);
        engine::Vector3 p = button->transform()->localPosition();
        // The button moves down one cell height for each full three slots, plus one: 6 slots give
        // 20 - 110 * 3 = -310. The integer division gives 7 and 8 slots the same height.
        p.y = 20.0f - kCellHeight * static_cast<float>(pack->PackSize / 3 + 1);
        button->transform()->set_localPosition(p);
        button->Init(pack->bagData);
    }
}

int PackUIControl::LockedSlots() const {
    int locked = 0;
    for (const auto& ref : _packItemBgs) {
        if (PackItemBg* slot = ref.get(); slot != nullptr && slot->IsLock()) {
            ++locked;
        }
    }
    return locked;
}

void PackUIControl::OnBagUpgrade() {
    // The bag has already loaded its new level when this runs, and the backgrounds locked so far
    // are the slots just bought. They must be unlocked before InitUnlockPart, or the preview it
    // appends for the following level would be unlocked as well.
    for (const auto& ref : _packItemBgs) {
        if (PackItemBg* slot = ref.get()) {
            slot->SetIsLock(false);
        }
    }
    InitUnlockPart();
}

void PackUIControl::Add(const std::shared_ptr<GameGoodsData>& stack) {
    if (!stack) {
        return;
    }
    engine::GameObject* object =
        FromTemplate(CollectionItem::kTemplatePath, _itemLayer ? _itemLayer.get() : transform());
    auto* item = object->GetComponent<CollectionItem>();
    if (item == nullptr) {
        item = object->AddComponent<CollectionItem>();
    }
    item->Init(stack);
    // Keyed by the shared pointer, so two stacks of the same goods keep separate widgets and
    // UpdateData finds the right one. The key also keeps the stack alive as long as its entry
    // exists.
    CollectionDic[stack] = engine::Ref<CollectionItem>(item);
}

void PackUIControl::UpdateData(const std::shared_ptr<GameGoodsData>& stack) {
    // The bag sends null when it refuses goods; no count has to be redrawn for that.
    if (!stack) {
        return;
    }
    if (auto it = CollectionDic.find(stack); it != CollectionDic.end()) {
        if (CollectionItem* item = it->second.get()) {
            item->UpdateCount();
        }
    }
}

void PackUIControl::ShowUnlockAnim() {
    if (ComAnimTool* anim = _animTool.get()) {
        anim->PlayAnimState("ComBtnScale");
    }
}

} // namespace game
