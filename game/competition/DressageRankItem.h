#pragma once
// DressageRankItem: one row, ruler or reward cell of the dressage rank widgets, built from a
// DressagaRankData record whose typeIndex picks the template: 0 a gift-bar ruler, 1 and 4 a
// contestant of the rank popup and of the short list, 2 and 5 a reward-range separator of each,
// 3 a top-three reward of the popup. Owned by the engine; the rank widget that built it destroys
// it with its list.

#include "game/competition/DressagaRankData.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color32.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/routines/Routine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Sprite;
class Text;
class Transform;
} // namespace engine

namespace game {

// What the DressageRankItem holds once it runs; a clone of its template starts without it.
struct DressageRankItemRun {
    DressagaRankData selfData;
};

struct DressageRankItemHeld {
    std::vector<engine::Ref<engine::GameObject>> _rewardCells;
    std::string _cupSprite;
    bool _visualShown = true;
    engine::Ref<engine::ScrollRect> _scrollRect;
    std::uint64_t _scrollListener = 0;
    bool _giftShown = true;
    float _giftAngle = 0.0f;
    float m_GiftRewardTimeCounter = 0.0f;
    int _tipCells = 0;
    std::string _rankChangeSprite;
};

class DressageRankItem : public engine::MonoBehaviour,
                         public base::FreshOnCopyFields<DressageRankItemRun>,
                         private base::FreshOnCopyFields<DressageRankItemHeld> {
    HF_COMPONENT(DressageRankItem, "game::DressageRankItem")
public:
    DressageRankItem() = default;
    DressageRankItem(const DressageRankItem& other);

    // The template of a record type; empty for any other value.
    static std::string TemplateName(int typeIndex);
    // A copy of the record's template under the parent, initialised; none (logged) without one.
    static DressageRankItem* CreateItem(const DressagaRankData& data, engine::Transform* parent);

    // The texts a contestant row shows: "#{0}" with rank + 1 below the top three (they show a
    // medal "UI/medal{0:D2}"); the player's name as given, already escaped for rich text (in the
    // popup followed by " | you"), anyone else's localised from "txt_label_{0}".
    static std::string RankText(int rank);
    static std::string MedalImage(int rank);
    static std::string RowName(const DressagaRankData& data);
    // "#{0} - {1}" of a separator.
    static std::string RangeText(const DressagaRankData& data);

    // A contestant row's place: a medal image for the top three, else the "#n" text; its name and
    // medal count.
    engine::Ref<engine::Image> playerRankImage;
    engine::Ref<engine::Text> playerRankText;
    engine::Ref<engine::Text> playerNameText;
    engine::Ref<engine::Text> playerMedalText;
    // A ruler's progress text (the medals its league starts at) and its gift, whose picture is the
    // league's entry of GiftSprites.
    engine::Ref<engine::Text> GiftProgressText;
    engine::Ref<engine::GameObject> GiftImage;
    std::vector<engine::Ref<engine::Sprite>> GiftSprites;
    // A ruler's light behind its gift, shown with it.
    engine::Ref<engine::GameObject> GiftLightUi;
    // A short-list row's gift mark, shown for the top three places only.
    engine::Ref<engine::GameObject> MiniRankGiftUi;
    // A contestant row's visual root, lifted and moved while the short list animates a new place.
    engine::Ref<engine::Transform> goldUiParent;
    // The player's arrow: shown when the place changed, up for a climb.
    engine::Ref<engine::GameObject> RankChangeImage;

    // A ruler's tip with the league gift's contents, opened by its gift button for a while.
    engine::Ref<engine::Transform> GiftRewardTip;
    static constexpr float kGiftTipSeconds = 2.3f;

    engine::Color32 isMeColor{253, 241, 131, 255};
    engine::Color32 playerColor1{255, 255, 255, 255};
    engine::Color32 playerColor2{241, 241, 241, 255};

    // A reward row's texts and parts: a separator's range text and its reward cells, a top-three
    // reward's cup, its reward cells and its gift box.
    engine::Ref<engine::Text> m_RankRangeText;
    engine::Ref<engine::Transform> m_RangeRewardGrid;
    engine::Ref<engine::Transform> m_RankCupImage;
    engine::Ref<engine::Transform> m_TopRankGrid;
    engine::Ref<engine::Transform> m_TopRankGiftTrans;
    // The rows of a scrolled list show their visual only while their height in the list's view
    // lies strictly between these two values (upper, lower).
    engine::Vector2 m_ScrollLimitVec{100.0f, -350.0f};
    static constexpr float kWideScrollLimit = 4000.0f;

    void InitItem(const DressagaRankData& data);
    // A ruler's gift shows only while its league's gift was not taken.
    void UpdateGiftUis(bool gained);
    bool giftShown() const { return _giftShown; }
    // The arrow sprite of a place change (RankChanged): negative up, positive down, 0 none.
    static std::string RankChangeSprite(int rankChanged);
    // A contestant row's background: the player's own colour, else alternating by rank.
    engine::Color32 RowColor() const;
    const std::string& rankChangeSprite() const { return _rankChangeSprite; }

    // A ruler's gift shakes for a second (its league's gift is being handed out), then shrinks away.
    engine::Routine ShowGainGiftEffect();
    engine::Routine HideGiftImage();
    float giftAngle() const { return _giftAngle; }

    // "GiftBtn" on a ruler opens its tip; it closes by itself.
    void ClickChildBtn(const std::string& buttonName);
    // A touch on the interface away from this ruler closes an open tip soon.
    void OnTouchElsewhere();
    bool giftTipOpen() const { return m_GiftRewardTimeCounter > 0.0f; }
    // The tip's reward cells (every entry but "Gift") and the height of its background.
    int tipCells() const { return _tipCells; }
    float tipBlankHeight() const { return 20.0f * static_cast<float>(_tipCells) + 38.0f; }

    // The reward cells of a separator (every entry, "Gift" included) or of a top-three reward or
    // a ruler's tip (every entry but "Gift"), in reward order; the cup sprite of a top reward.
    const std::vector<engine::Ref<engine::GameObject>>& rewardCells() const { return _rewardCells; }
    const std::string& cupSprite() const { return _cupSprite; }
    // The cell template of a reward row type; empty for types without cells.
    static std::string RewardCellTemplate(int typeIndex);
    // Shows the row's visual only inside the scroll window (rows of types 1, 2, 4 and 5; others
    // always show). Run on start and whenever the list scrolls.
    void UpdateScrollVisibility();
    bool visualShown() const { return _visualShown; }

    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    void InitRankPlayerUis();
    void InitGiftRulerUis();
    void InitRankRewardSplitUis();
    void InitTopRankRewardUis();
    void ClearRewardCells();
    // One cell per reward entry under the parent (skipping "Gift" unless asked), each sized to its
    // text's width plus the padding.
    void AddRewardCells(engine::Transform* parent, const std::string& templateName, bool withGift,
                        float padding, bool withTextX);
    void CloseGiftTip();
};

} // namespace game
