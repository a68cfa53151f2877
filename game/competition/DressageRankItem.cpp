/*
 * Builds and drives one entry of the dressage rank widgets: a gift mark on the bar, a player row,
 * a reward range row or a top-place reward. The entry's typeIndex decides almost everything: which
 * template is instantiated, which fill routine runs, which reward cell is used and whether
 * scrolling can hide the entry. CreateItem loads the template and fills it through InitItem, which
 * stores the data that the later callbacks read, so the data has to be in place before Start runs.
 * After that, scroll events switch the visual root on and off, while Update counts down the open
 * gift tip. The builders at the end create the object trees, and the fill code finds some of their
 * children by name.
 */
#include "game/competition/DressageRankItem.h"

#include "game/competition/CompetitionUiTools.h"
#include "game/competition/DressageUiTool.h"
#include "game/competition/DressageCompetiitonSaveData.h"
#include "game/competition/DressageCompetitionDataManager.h"
#include "game/core/GameGoodsToosKit.h"
#include "runtime/base/Format.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"

#include <algorithm>
#include <cmath>

namespace game {

DressageRankItem::DressageRankItem(const DressageRankItem&) = default;

// Types 1 and 4 are player rows without reward cells, so they get the empty name like an unknown
// type. Types 0, 2, 3 and 5 have a cell template of their own.
std::string DressageRankItem::RewardCellTemplate(int typeIndex) {
    switch (typeIndex) {
    case 0:
        return "DressageRankGiftRewardRulerReward";
    case 2:
        return "DressageRankPopSplitReward";
    case 3:
        return "DressageRankPopTopRewardItem";
    case 5:
        return "DressageRankMiniSplitReward";
    default:
        return {};
    }
}

// The numbers are the same typeIndex values that InitItem and Start switch on, so a new type needs
// a case in those places too. An unknown type gives an empty name, which CreateItem reports as an
// error.
std::string DressageRankItem::TemplateName(int typeIndex) {
    switch (typeIndex) {
    case 0:
        return "DressageRankGiftRewardRuler";
    case 1:
        return "DressageRankPopItem";
    case 2:
        return "DressageRankPopSplit";
    case 3:
        return "DressageRankPopTopReward";
    case 4:
        return "DressageRankMiniItem";
    case 5:
        return "DressageRankMiniSplit";
    default:
        return {};
    }
}

// Answers none, with an error logged, when the type has no template name or the template can't be
// loaded. The new entry is filled before it is returned, because Start and UpdateScrollVisibility
// choose their behaviour from selfData.typeIndex.
DressageRankItem* DressageRankItem::CreateItem(const DressagaRankData& data, engine::Transform* parent) {
    const std::string name = TemplateName(data.typeIndex);
    engine::GameObject* templ = name.empty() ? nullptr : engine::Templates::Load(name);
    if (templ == nullptr) {
        engine::Debug::LogError("DressageRankItem->CreateItem: no template for type " + std::to_string(data.typeIndex));
        return nullptr;
    }
    auto* item = engine::Object::Instantiate(templ, parent, false)->GetComponent<DressageRankItem>();
    if (item != nullptr) {
        item->InitItem(data);
    }
    return item;
}

// Ranks count from 0, so rank 3 reads "#4". Ranks 0 to 2 give an empty text because MedalImage
// supplies a picture for them; the two limits must stay equal, or a row would show both or
// neither.
std::string DressageRankItem::RankText(int rank) {
    return rank <= 2 ? std::string() : base::Format("#{0}", rank + 1);
}

// Rank 0 gives "UI/medal01" and rank 2 gives "UI/medal03"; from rank 3 on the result is empty and
// the number is shown instead.
std::string DressageRankItem::MedalImage(int rank) {
    return rank <= 2 ? base::Format("UI/medal{0:D2}", rank + 1) : std::string();
}

// For a rider, playerName is the tail of a localization key, not a text to show. The player's own
// name is shown as it is, and only the popup row (type 1) adds the coloured "you" mark; the short
// list's row (type 4) goes without it.
std::string DressageRankItem::RowName(const DressagaRankData& data) {
    if (!data.isMe) {
        return studio::GameLocalization::Get(base::Format("txt_label_{0}", data.playerName));
    }
    if (data.typeIndex == 1) {
        return base::Format("{0}<color=#BEAC41> | {1}</color>", data.playerName,
                            studio::GameLocalization::Get("txt_competitio_board_you"));
    }
    return data.playerName;
}

// The range bounds are places counted from 1, so unlike RankText nothing is added: 4 and 10 read
// "#4 - 10".
std::string DressageRankItem::RangeText(const DressagaRankData& data) {
    return base::Format("#{0} - {1}", data.rangeMin, data.rangeMax);
}

// The data is stored first because the fill routines take no arguments and read selfData. An
// unknown type keeps its data but changes nothing on screen.
void DressageRankItem::InitItem(const DressagaRankData& data) {
    selfData = data;
    switch (data.typeIndex) {
    case 0:
        InitGiftRulerUis();
        break;
    case 1:
    case 4:
        InitRankPlayerUis();
        break;
    case 2:
    case 5:
        InitRankRewardSplitUis();
        break;
    case 3:
        InitTopRankRewardUis();
        break;
    default:
        break;
    }
}

// Place 0 is the best, so a negative change is a climb: going from place 5 to place 3 is -2 and
// shows the up arrow. An empty name means no change, and the caller then hides the arrow.
std::string DressageRankItem::RankChangeSprite(int rankChanged) {
    if (rankChanged == 0) {
        return {};
    }
    return rankChanged < 0 ? "dressage_rank_arrow_up" : "dressage_rank_arrow_down";
}

// The player's own colour wins over the striping. Other rows alternate by rank: 0, 2, 4 take
// playerColor1 and 1, 3, 5 take playerColor2.
engine::Color32 DressageRankItem::RowColor() const {
    if (selfData.isMe) {
        return isMeColor;
    }
    return selfData.rank % 2 != 0 ? playerColor2 : playerColor1;
}

// Fills a player row for both the popup and the short list. Each widget reference is tested on its
// own, so a template that lacks a part still gets the rest filled.
void DressageRankItem::InitRankPlayerUis() {
    const std::string medal = MedalImage(selfData.rank);
    if (engine::Text* text = playerRankText.get()) {
        text->set_text(RankText(selfData.rank));
        // The number and the medal picture exclude each other: whichever one is empty for this
        // rank is switched off.
        text->gameObject()->SetActive(medal.empty());
    }
    if (engine::Image* image = playerRankImage.get()) {
        image->gameObject()->SetActive(!medal.empty());
        if (!medal.empty()) {
            if (engine::Sprite* sprite = engine::Resources::Load<engine::Sprite>(medal)) {
                image->set_sprite(sprite);
                image->SetNativeSize();
            } else {
                engine::Debug::LogWarning("DressageRankItem: no medal sprite " + medal + "; the place shows none");
            }
        }
    }
    if (engine::Text* text = playerNameText.get()) {
        text->set_text(RowName(selfData));
    }
    if (engine::Text* text = playerMedalText.get()) {
        text->set_text(std::to_string(selfData.medal));
    }
    if (engine::GameObject* mark = MiniRankGiftUi.get()) {
        mark->SetActive(selfData.rank <= 2);
    }
    // Only the player's row reads the save for its movement. Other rows, and the player's row when
    // there is no current save, keep 0 and therefore show no arrow.
    int rankChanged = 0;
    if (selfData.isMe) {
        if (std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData()) {
            rankChanged = save->RankChanged();
        }
    }
    _rankChangeSprite = RankChangeSprite(rankChanged);
    if (engine::GameObject* arrow = RankChangeImage.get()) {
        arrow->SetActive(!_rankChangeSprite.empty());
        engine::Image* picture = arrow->GetComponent<engine::Image>();
        if (picture != nullptr && !_rankChangeSprite.empty()) {
            if (engine::Sprite* sprite = engine::Resources::Load<engine::Sprite>(_rankChangeSprite)) {
                picture->set_sprite(sprite);
                picture->SetNativeSize();
            } else {
                engine::Debug::LogWarning("DressageRankItem: no arrow sprite " + _rankChangeSprite +
                                          "; the arrow keeps its picture");
            }
        }
    }
    // The row's background is its visual root's picture.
    if (engine::Image* background = goldUiParent ? goldUiParent->gameObject()->GetComponent<engine::Image>() : nullptr) {
        background->set_color(RowColor());
    }
}

// Fills a gift mark and leaves its tip closed. It can run again on the same entry: old cells are
// removed before new ones are added, and the tip's scale and timer are reset.
void DressageRankItem::InitGiftRulerUis() {
    if (engine::Text* text = GiftProgressText.get()) {
        // The mark shows the first medal count beyond the league's top, which is when its gift
        // falls due: a league of 50 to 99 reads "100".
        text->set_text(std::to_string(selfData.rangeMax + 1));
    }
    engine::Image* giftPicture = GiftImage ? GiftImage->GetComponent<engine::Image>() : nullptr;
    const int league = selfData.leagueIndex;
    // A league index outside GiftSprites, or an unset sprite, leaves the template's picture in
    // place; the bounds are tested before the list is indexed.
    if (giftPicture != nullptr && league >= 0 && league < static_cast<int>(GiftSprites.size()) && GiftSprites[league]) {
        giftPicture->set_sprite(GiftSprites[league].get());
        giftPicture->SetNativeSize();
    }
    // Counts the reward entries other than "Gift", the same ones AddRewardCells creates for the
    // tip, so both places must skip the same key.
    _tipCells = 0;
    for (const auto& [name, amount] : selfData.reward.rewardDic) {
        (void)amount;
        if (name != "Gift") {
            ++_tipCells;
        }
    }
    ClearRewardCells();
    if (engine::Transform* tip = GiftRewardTip.get()) {
        tip->set_localScale({0.0f, 0.0f, 0.0f});
        engine::Transform* grid = tip->Find("RewardGrid");
        AddRewardCells(grid != nullptr ? grid : tip, RewardCellTemplate(0), false, 0.0f, false);
        if (grid != nullptr) {
            engine::Vector3 p = grid->localPosition();
            // The grid is moved by hand because the background is mirrored separately below. As
            // the grid is not a child of the background in the built template, its icons and
            // numbers are shifted without being flipped.
            p.x = selfData.leagueIndex > 2 ? -8.5f : 19.0f;
            grid->set_localPosition(p);
        }
        // The last leagues sit at the bar's right end: their tip opens to the left.
        const float sign = selfData.leagueIndex > 2 ? -1.0f : 1.0f;
        if (engine::Transform* found = tip->Find("ImageBlank")) {
            // The background grows with the reward cells it holds.
            auto* blank = dynamic_cast<engine::RectTransform*>(found);
            // The sizing call needs a RectTransform, so one is added when the object found under
            // that name has only a plain transform.
            blank = blank != nullptr ? blank : found->gameObject()->AddComponent<engine::RectTransform>();
            blank->set_localScale({sign, 1.0f, 1.0f});
            blank->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, tipBlankHeight());
        }
    }
    // A zero timer means the tip is closed, so the next click plays the opening animation.
    m_GiftRewardTimeCounter = 0.0f;
}

// Removes only the cells that AddRewardCells recorded, leaving the other children of the grid
// alone. A cell that is already gone is skipped, and the list ends up empty, so a second call does
// nothing.
void DressageRankItem::ClearRewardCells() {
    for (const engine::Ref<engine::GameObject>& cell : _rewardCells) {
        if (engine::GameObject* go = cell.get()) {
            engine::Object::Destroy(go);
        }
    }
    _rewardCells.clear();
}

// Creates one cell for each reward entry, named after its goods key, and records it for
// ClearRewardCells. It appends to what is there, so callers clear first. With withGift false the
// "Gift" entry gets no cell. A missing cell template is logged and leaves the reward without
// cells.
void DressageRankItem::AddRewardCells(engine::Transform* parent, const std::string& templateName, bool withGift,
                                      float padding, bool withTextX) {
    engine::GameObject* prototype = engine::Templates::Load(templateName);
    if (prototype == nullptr) {
        engine::Debug::LogError("DressageRankItem: no template " + templateName + "; the reward shows no cells");
        return;
    }
    for (const auto& [key, amount] : selfData.reward.rewardDic) {
        if (!withGift && key == "Gift") {
            continue;
        }
        engine::GameObject* cell = engine::Object::Instantiate(prototype, parent, false);
        cell->set_name(key);
        engine::Text* text = cell->GetComponentInChildren<engine::Text>();
        if (text != nullptr) {
            text->set_text(std::to_string(amount));
        }
        if (engine::Transform* icon = cell->transform()->Find("Icon")) {
            engine::Image* image = icon->gameObject()->GetComponent<engine::Image>();
            const std::string path = GameGoodsToosKit::GetGoodsIcon(key);
            engine::Sprite* sprite = path.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(path);
            // Without a known icon path or a loadable sprite the cell keeps its template picture;
            // the amount is shown either way.
            if (image != nullptr && sprite != nullptr) {
                image->set_sprite(sprite);
            }
        }
        if (auto* rect = dynamic_cast<engine::RectTransform*>(cell->transform()); rect != nullptr && text != nullptr) {
            // The amount has to be set before this, since the width is measured from the text.
            // With withTextX the text's distance from the cell's origin is added as well: a text
            // 40 wide with padding 15, standing at x 25, makes the cell 80 wide, and 55 without
            // that option. The absolute value makes a text placed left of the origin count the
            // same.
            float width = text->preferredWidth() + padding;
            if (withTextX) {
                width += std::abs(text->transform()->localPosition().x);
            }
            rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
        }
        _rewardCells.emplace_back(cell);
    }
}

// Serves the range rows of the popup and of the short list, which differ only in their cell
// template. Unlike the other two reward fills, this one gives "Gift" a cell of its own. Without a
// range text or grid it falls back to the rank text and the entry's own transform.
void DressageRankItem::InitRankRewardSplitUis() {
    engine::Text* text = m_RankRangeText ? m_RankRangeText.get() : playerRankText.get();
    if (text != nullptr) {
        text->set_text(RangeText(selfData));
    }
    ClearRewardCells();
    engine::Transform* grid = m_RangeRewardGrid ? m_RangeRewardGrid.get() : transform();
    AddRewardCells(grid, RewardCellTemplate(selfData.typeIndex), true, 15.0f, true);
}

// Here rangeMin is the place counted from 1, so place 1 loads "UI/medal01", the same picture
// MedalImage gives for rank 0. "Gift" gets no cell, as the entry has a separate gift object that
// is scaled below.
void DressageRankItem::InitTopRankRewardUis() {
    _cupSprite = base::Format("UI/medal{0:D2}", selfData.rangeMin);
    ClearRewardCells();
    engine::Transform* grid = m_TopRankGrid ? m_TopRankGrid.get() : transform();
    AddRewardCells(grid, RewardCellTemplate(3), false, 55.0f, false);
    if (engine::Transform* cup = m_RankCupImage.get()) {
        engine::Image* image = cup->gameObject()->GetComponent<engine::Image>();
        if (engine::Sprite* sprite = engine::Resources::Load<engine::Sprite>(_cupSprite); image != nullptr && sprite != nullptr) {
            image->set_sprite(sprite);
        }
        if (engine::Transform* holder = cup->parent()) {
            engine::Vector3 p = holder->localPosition();
            // Each place is set 20 further right than the one before: place 1 at 0, place 2 at 20,
            // place 3 at 40. The cup's parent is moved, so the cup keeps its own offset inside it.
            p.x = 20.0f * static_cast<float>(selfData.rangeMin) - 20.0f;
            holder->set_localPosition(p);
        }
    }
    if (engine::Transform* gift = m_TopRankGiftTrans.get()) {
        if (engine::Transform* holder = gift->parent()) {
            // Being the last sibling puts the gift's holder after the other parts in drawing
            // order, so they don't cover it.
            holder->SetAsLastSibling();
        }
        // The first place's box is the largest.
        const float scale = 0.5f + static_cast<float>(1 - selfData.rangeMin) * 0.05f;
        gift->set_localScale({scale, scale, scale});
    }
}

// Prepares the rows that live in a scrolling list; gift marks and top rewards are never hidden by
// scrolling. The limits must be set before the final call, which gives the row its right state
// before the first scroll event arrives.
void DressageRankItem::Start() {
    const int type = selfData.typeIndex;
    if (type == 4 || type == 5) {
        m_ScrollLimitVec = {kWideScrollLimit, -kWideScrollLimit};
    }
    if (type == 1 || type == 2 || type == 4 || type == 5) {
        if (engine::ScrollRect* scroll = gameObject()->GetComponentInParent<engine::ScrollRect>()) {
            _scrollRect = engine::Ref<engine::ScrollRect>(scroll);
            // The listener holds an engine reference instead of a bare this, so an event that
            // arrives after the row is gone finds none and does nothing.
            engine::Ref<DressageRankItem> self(this);
            _scrollListener = scroll->onValueChanged().AddListener([self](engine::Vector2) {
                if (DressageRankItem* item = self.get()) {
                    item->UpdateScrollVisibility();
                }
            });
        }
    }
    UpdateScrollVisibility();
}

// Takes the row's listener off the list, which may outlive the row. The list itself may already be
// gone, hence the test; a listener id of 0 means none was added.
void DressageRankItem::OnDestroy() {
    if (engine::ScrollRect* scroll = _scrollRect.get(); scroll != nullptr && _scrollListener != 0) {
        scroll->onValueChanged().RemoveListener(_scrollListener);
    }
    _scrollListener = 0;
}

// Measures the row's height in the space of its parent's parent, which does not move when the
// parent is scrolled. The row shows while y lies strictly between the lower limit (y of the
// vector) and the upper one (x). Without a grandparent the visibility stays as it was.
void DressageRankItem::UpdateScrollVisibility() {
    const int type = selfData.typeIndex;
    if (type != 1 && type != 2 && type != 4 && type != 5) {
        return;
    }
    engine::Transform* parent = transform()->parent();
    engine::Transform* grandparent = parent != nullptr ? parent->parent() : nullptr;
    if (grandparent == nullptr) {
        return;
    }
    const float y = grandparent->InverseTransformPoint(transform()->position()).y;
    _visualShown = y < m_ScrollLimitVec.x && y > m_ScrollLimitVec.y;
    // Only the visual root is switched, never the row's own object, so the row keeps its place in
    // the list and can be shown again by a later scroll event.
    if (engine::Transform* visual = goldUiParent.get()) {
        visual->gameObject()->SetActive(_visualShown);
    }
}

// Opens the gift tip, or keeps it open: a click while the timer still runs only restarts the
// count, without playing the opening animation again. Other buttons and other entry types are
// ignored.
void DressageRankItem::ClickChildBtn(const std::string& buttonName) {
    if (buttonName != "GiftBtn" || selfData.typeIndex != 0) {
        return;
    }
    if (m_GiftRewardTimeCounter <= 0.0f && GiftRewardTip) {
        DressageUiTool::Scale(GiftRewardTip, {1.0f, 1.0f, 1.0f}, 0.3f, tween::Ease::OutBack);
    }
    m_GiftRewardTimeCounter = kGiftTipSeconds;
}

// Shortens the remaining time to a tenth of a second and leaves the closing to Update. A click on
// the gift within that time sets the full count again, so the tip stays open. A closed tip, or one
// about to close, is not affected.
void DressageRankItem::OnTouchElsewhere() {
    if (m_GiftRewardTimeCounter > 0.1f) {
        m_GiftRewardTimeCounter = 0.1f;
    }
}

// Clears the timer before shrinking the tip, so a click during the closing animation already
// counts as an opening.
void DressageRankItem::CloseGiftTip() {
    m_GiftRewardTimeCounter = 0.0f;
    if (GiftRewardTip) {
        DressageUiTool::Scale(GiftRewardTip, {0.0f, 0.0f, 0.0f}, 0.3f, tween::Ease::InBack);
    }
}

// The early return makes a tip close once per opening, when the count passes zero. Unscaled time
// keeps the count running while the game's time scale is 0.
void DressageRankItem::Update() {
    if (m_GiftRewardTimeCounter <= 0.0f) {
        return;
    }
    m_GiftRewardTimeCounter -= engine::Time::unscaledDeltaTime();
    if (m_GiftRewardTimeCounter <= 0.0f) {
        CloseGiftTip();
    }
}

// Shakes the gift picture for one second of unscaled time, starting a frame after the call. The
// picture is looked up again on each pass because it may disappear between frames.
engine::Routine DressageRankItem::ShowGainGiftEffect() {
    co_yield nullptr;
    float passed = 0.0f;
    while (passed < 1.0f) {
        co_yield nullptr;
        passed += engine::Time::unscaledDeltaTime();
        // A damped shake about the view axis.
        const float t = std::min(1.0f, passed);
        // The swing shrinks from 20 degrees to 0 while its sign flips every twelfth of a second: t
        // = 0.25 gives step 3, odd, so -15 degrees; t = 0.5 gives step 6, even, so +10.
        _giftAngle = 20.0f * (1.0f - t) * ((static_cast<int>(t * 12.0f) % 2 == 0) ? 1.0f : -1.0f);
        if (engine::GameObject* gift = GiftImage.get()) {
            gift->transform()->set_localEulerAngles({0.0f, 0.0f, _giftAngle});
        }
    }
    // Sets the picture upright explicitly at the end, so no leftover tilt depends on the length of
    // the last frame.
    _giftAngle = 0.0f;
    if (engine::GameObject* gift = GiftImage.get()) {
        gift->transform()->set_localEulerAngles({0.0f, 0.0f, 0.0f});
    }
}

// Waits a tenth of a second of unscaled time, then switches the gift to its gained state.
engine::Routine DressageRankItem::HideGiftImage() {
    engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(0.1f);
    co_yield std::move(wait);
    UpdateGiftUis(true);
}

// The picture and its light always change together: both are shown until the gift is gained and
// hidden afterwards.
void DressageRankItem::UpdateGiftUis(bool gained) {
    _giftShown = !gained;
    if (engine::GameObject* gift = GiftImage.get()) {
        gift->SetActive(_giftShown);
    }
    if (engine::GameObject* light = GiftLightUi.get()) {
        light->SetActive(_giftShown);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::DressageRankItem)

namespace {

// One tree serves all six entry types; InitItem later fills only the parts its type uses. Children
// such as "ImageBlank" and "RewardGrid" are found by name, so renaming them here would leave the
// tip without its sized background and shifted grid.
engine::GameObject* BuildDressageRankItem(const char* name) {
    auto* root = engine::GameObject::Create(name);
    root->AddComponent<engine::RectTransform>();
    auto* item = root->AddComponent<game::DressageRankItem>();
    // Everything the row shows stands under its visual root, whose picture is the row's background:
    // a row scrolled out of the list's window hides it whole, and the short list's move carries it.
    auto* visual = engine::GameObject::Create("GoldUi", root->transform());
    visual->AddComponent<engine::RectTransform>();
    visual->AddComponent<engine::Image>()->set_raycastTarget(false);
    item->goldUiParent = engine::Ref<engine::Transform>(visual->transform());
    engine::Transform* shown = visual->transform();
    auto* main = engine::GameObject::Create("Text", shown)->AddComponent<engine::Text>();
    main->set_supportRichText(true);
    item->playerRankText = engine::Ref<engine::Text>(main);
    // The same text serves as rank, gift progress and range label. That works because an entry has
    // one type, and each type's fill routine writes at most one of the three.
    item->GiftProgressText = item->playerRankText;
    auto* rankImage = engine::GameObject::Create("RankImage", shown);
    // Starts hidden, like the arrow below, because only player rows decide whether these pictures
    // show; in the other types they would otherwise stand empty.
    rankImage->SetActive(false);
    item->playerRankImage = engine::Ref<engine::Image>(rankImage->AddComponent<engine::Image>());
    auto* label = engine::GameObject::Create("Name", shown)->AddComponent<engine::Text>();
    label->set_supportRichText(true);
    item->playerNameText = engine::Ref<engine::Text>(label);
    item->playerMedalText =
        engine::Ref<engine::Text>(engine::GameObject::Create("Medal", shown)->AddComponent<engine::Text>());
    auto* giftImage = engine::GameObject::Create("GiftImage", shown);
    giftImage->AddComponent<engine::Image>();
    item->GiftImage = engine::Ref<engine::GameObject>(giftImage);
    item->GiftLightUi = engine::Ref<engine::GameObject>(engine::GameObject::Create("GiftLight", shown));
    item->MiniRankGiftUi = engine::Ref<engine::GameObject>(engine::GameObject::Create("MiniRankGift", shown));
    auto* arrow = engine::GameObject::Create("RankChangeImage", shown);
    arrow->AddComponent<engine::Image>();
    arrow->SetActive(false);
    item->RankChangeImage = engine::Ref<engine::GameObject>(arrow);
    auto* tip = engine::GameObject::Create("GiftRewardTip", shown);
    engine::GameObject::Create("ImageBlank", tip->transform())->AddComponent<engine::RectTransform>();
    engine::GameObject::Create("RewardGrid", tip->transform());
    tip->transform()->set_localScale({0.0f, 0.0f, 0.0f});
    item->GiftRewardTip = engine::Ref<engine::Transform>(tip->transform());
    item->m_RankRangeText = item->playerRankText;
    item->m_RangeRewardGrid =
        engine::Ref<engine::Transform>(engine::GameObject::Create("RangeRewardGrid", shown)->transform());
    // The cup and the gift each get a parent of their own, because the top reward fill moves the
    // cup's parent and reorders the gift's parent, not the objects themselves.
    auto* cupParent = engine::GameObject::Create("CupParent", shown);
    auto* cup = engine::GameObject::Create("Cup", cupParent->transform());
    cup->AddComponent<engine::Image>();
    item->m_RankCupImage = engine::Ref<engine::Transform>(cup->transform());
    item->m_TopRankGrid = engine::Ref<engine::Transform>(engine::GameObject::Create("TopRankGrid", shown)->transform());
    auto* giftParent = engine::GameObject::Create("GiftParent", shown);
    item->m_TopRankGiftTrans =
        engine::Ref<engine::Transform>(engine::GameObject::Create("Gift", giftParent->transform())->transform());
    return root;
}

} // namespace

namespace {

// The shared tree of the reward cells. AddRewardCells finds the picture by the name "Icon" and the
// amount as the first text among the children, and it sizes the root, which therefore needs a
// RectTransform.
engine::GameObject* BuildRewardCell(const char* name) {
    auto* root = engine::GameObject::Create(name);
    root->AddComponent<engine::RectTransform>();
    engine::GameObject::Create("Icon", root->transform())->AddComponent<engine::Image>();
    engine::GameObject::Create("Text", root->transform())->AddComponent<engine::Text>();
    return root;
}

} // namespace

// The registered names must match the strings in RewardCellTemplate and TemplateName, since
// templates are loaded by name. The four cell templates come first, then the six entry templates;
// within each group only the name differs.
HF_TEMPLATE("DressageRankGiftRewardRulerReward", [] { return BuildRewardCell("DressageRankGiftRewardRulerReward"); })
HF_TEMPLATE("DressageRankPopSplitReward", [] { return BuildRewardCell("DressageRankPopSplitReward"); })
HF_TEMPLATE("DressageRankMiniSplitReward", [] { return BuildRewardCell("DressageRankMiniSplitReward"); })
HF_TEMPLATE("DressageRankPopTopRewardItem", [] { return BuildRewardCell("DressageRankPopTopRewardItem"); })

HF_TEMPLATE("DressageRankGiftRewardRuler", [] { return BuildDressageRankItem("DressageRankGiftRewardRuler"); })
HF_TEMPLATE("DressageRankPopItem", [] { return BuildDressageRankItem("DressageRankPopItem"); })
HF_TEMPLATE("DressageRankPopSplit", [] { return BuildDressageRankItem("DressageRankPopSplit"); })
HF_TEMPLATE("DressageRankPopTopReward", [] { return BuildDressageRankItem("DressageRankPopTopReward"); })
HF_TEMPLATE("DressageRankMiniItem", [] { return BuildDressageRankItem("DressageRankMiniItem"); })
HF_TEMPLATE("DressageRankMiniSplit", [] { return BuildDressageRankItem("DressageRankMiniSplit"); })
