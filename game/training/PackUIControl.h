#pragma once
// PackUIControl: the saddle-bag panel of the free ride: one slot background per slot, locked ones
// for the slots the next level adds with the upgrade button under them, the bag's title by level,
// and one widget per stack, kept in step with the bag's signals. Its unlock button buys the next
// level. A view of the free-ride scene; the engine owns it and its widgets.

#include "game/core/GameGoodsData.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/Signal.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {
class Text;
class Transform;
} // namespace engine

namespace game {

class CollectionItem;
class ComAnimTool;
class PackItemBg;
class PackManager;
class PackUnlockButton;

// What a PackUIControl holds once it runs; a clone of its template starts without it.
struct PackUIControlRun {
    engine::Ref<PackManager> packManager;
    std::vector<engine::Ref<PackItemBg>> _packItemBgs;
    std::map<std::shared_ptr<GameGoodsData>, engine::Ref<CollectionItem>> CollectionDic;
};

struct PackUIControlHeld {
    inject::ListenerId addId_ = 0;
    inject::ListenerId updateId_ = 0;
    inject::ListenerId upgradeId_ = 0;
    base::EventToken clickToken_ = 0;
};

class PackUIControl : public engine::MonoBehaviour,
                      public base::FreshOnCopyFields<PackUIControlRun>,
                      private base::FreshOnCopyFields<PackUIControlHeld> {
    HF_COMPONENT(PackUIControl, "game::PackUIControl")
public:
    static constexpr float kCellHeight = 110.0f;

    PackUIControl() = default;
    PackUIControl(const PackUIControl&) = default;

    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Transform> _bgLayer;
    engine::Ref<engine::Transform> _itemLayer;
    engine::Ref<PackUnlockButton> _unlockButton;
    engine::Ref<ComAnimTool> _animTool;

    void InitPackBG();
    void InitUnlockPart();
    void Add(const std::shared_ptr<GameGoodsData>& stack);
    void UpdateData(const std::shared_ptr<GameGoodsData>& stack);
    void OnBagUpgrade();
    void ShowUnlockAnim();
    int LockedSlots() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    PackItemBg* AddSlot(bool locked);
};

} // namespace game
