#pragma once
// DressItemBtn: one clothes item in a dress-up list: its icon, labels, style points, price or level
// lock. A tap puts the item on, starts a trial (the item is worn before it is paid), buys it with
// coins or gems, or refuses with a shake. The lists of the dress-up screens build the buttons from
// the template "DressItemBtn" and subscribe to `onItemBtnClick`; owned by the engine with the list.

#include "game/core/ClothesData.h"
#include "runtime/base/FreshOnCopy.h"
#include "studio/core/audio/MirraAudioID.h"
#include "studio/ui/MirraUINormalButton.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class AnimationCurve;
class GameObject;
class Image;
class ParticleSystem;
class Sprite;
class Text;
} // namespace engine

namespace studio {
class MirraStoreUpdateStateSignal;
} // namespace studio

namespace game {

class ClothLabels;
class GameBuyGemDressSignal;
class GameDressStateModel;
class GameRecordStateModel;

// Available: worn as is; TryFirst: priced, not worn yet (the next tap tries it on); NeedPurchase:
// priced and worn on trial (the next tap buys it); Purchased is never set by a button.
enum class DressItemStatus { Available = 0, TryFirst = 1, NeedPurchase = 2, Purchased = 3 };

// What the DressItemBtn holds once it runs; a clone of its template starts without it.
struct DressItemBtnRun {
    // --- Found at registration (from the game context) ---
    std::shared_ptr<GameRecordStateModel> recordStateModel;
    std::shared_ptr<studio::MirraStoreUpdateStateSignal> storeUpdateSignal;
    std::shared_ptr<GameDressStateModel> dressStateModel;
    std::shared_ptr<GameBuyGemDressSignal> buyGemDressSignal;
    // --- State ---
    ClothesDataPtr selfData;
    DressItemStatus itemStatus = DressItemStatus::Available;
    MirraLockType curLockTyoe = MirraLockType::Non;
    bool IsSelect = false;
    bool haveLaundryLock = false;
};

struct DressItemBtnHeld {
    studio::MirraAudioID _clickSound = studio::MirraAudioID::Button_Click_01;
    engine::Ref<engine::GameObject> _lastShaken;
    inject::ListenerId _storeListener = 0;
    inject::ListenerId _priceListener = 0;
    inject::ListenerId _gemListener = 0;
};

class DressItemBtn : public studio::MirraUINormalButton,
                     public base::FreshOnCopyFields<DressItemBtnRun>,
                     private base::FreshOnCopyFields<DressItemBtnHeld> {
    HF_COMPONENT(DressItemBtn, "game::DressItemBtn")
    HF_INJECTABLE(DressItemBtn, studio::MirraUINormalButton);

public:
    static constexpr const char* kTemplatePath = "DressItemBtn";
    // Items from this level on load their model from on-demand asset packs.
    static constexpr int kOdrLevel = 50000;

    DressItemBtn() = default;
    DressItemBtn(const DressItemBtn& other);

    // The lock and status an item shows, from its row, ownership and the player's level.
    struct LockState {
        MirraLockType lock = MirraLockType::Non;
        DressItemStatus status = DressItemStatus::Available;
        // The icon is dimmed (locked by level or activity).
        bool dimmed = false;
    };
    static LockState ResolveLock(const ClothesData& item, bool owned, int playerLevel, bool hasActivityLock,
                                 DressItemStatus current);
    // The click sound of a lock and status.
    static studio::MirraAudioID ClickSoundFor(MirraLockType lock, DressItemStatus status);

    // What a tap does, decided from the shown lock and status.
    enum class TapAction { Refuse, Dress, DressWithMission, TryOn, Buy, MissionPopup, Nothing };
    static TapAction ResolveTap(MirraLockType lock, DressItemStatus status, bool haveLaundryLock);

    std::function<void(DressItemBtn*)> onItemBtnClick;
    std::function<void(DressItemBtn*, MirraLockType)> OnLockAction;
    std::string m_DDNAButtonID;
    bool m_IconSaleNeed = false;

    // --- Template parts ---
    std::vector<engine::Ref<engine::GameObject>> selectShowUis;
    std::vector<engine::Ref<engine::GameObject>> selectHideUis;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::GameObject> imageWhiteBg;
    engine::Ref<engine::GameObject> imageGoldBg;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> styleText;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> gemText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> newTagUi;
    engine::Ref<engine::GameObject> tryDressUi;
    engine::Ref<engine::GameObject> m_ActivityLock;
    engine::Ref<engine::Animator> priceAnim;
    engine::Ref<engine::Sprite> red_Bg;
    engine::Ref<engine::Sprite> green_Bg;
    engine::Ref<engine::Animator> paperAnim;
    engine::Ref<engine::ParticleSystem> paperParticle;
    std::shared_ptr<engine::AnimationCurve> shakeCurve;
    engine::Ref<ClothLabels> _clothLabels;

    // Fills the button for the item and subscribes it to the store's signals.
    void InitUis(const ClothesDataPtr& clothes);
    void SetSelectStatus(bool selected);
    void InitLockStatus();
    void UpdateLockUis();
    // On the store's gem purchase of this item: it is now owned.
    void BuyGemDress(const std::string& itemId);
    void PlayBuyEffect();
    void ShakeUi(engine::GameObject* target);
    void SetIconScaleNeed(bool need) { m_IconSaleNeed = need; }
    void SetDDNAButtonID(std::string buttonId) { m_DDNAButtonID = std::move(buttonId); }
    void UpdateIconScale();
    // Pays for the item (coins when it has a coin price, else gems) and owns it.
    void BuyItem();

    static void CompleteDressMission(const ClothesData& clothes);
    static void CompleteDressMission(bool isGirl, const ClothesData& clothes);
    void CompleteDressMission();
    void ProcessDressEvent();

    void OnClick() override;

    // The sound the button plays on a click.
    studio::MirraAudioID clickSound() const { return _clickSound; }
    // The object shaken by the last refused tap (none yet).
    engine::GameObject* lastShaken() const { return _lastShaken.get(); }
    bool itemIsNew() const;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnStoreUpdate();
    int PlayerLevel() const;
    bool IsOwned() const;
    // Assets-pack check of on-demand items; false when a pack is missing (the popup is shown).
    bool CheckOdrAssets();
    void OnPaid(int result);
};

} // namespace game
