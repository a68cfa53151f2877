#include "game/competition/DressageRankItem.h"

#include "game/competition/CompetitionUiTools.h"
#include "game/competition/DressageUiTool.h"
#include "game/competition/DressageCompetiitonSaveData.h"
#include "game/competition/DressageCompetitionDataManager.h"
#include "runtime/base/Format.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"

#include <algorithm>

namespace game {

DressageRankItem::DressageRankItem(const DressageRankItem& other)
    : engine::MonoBehaviour(other), mainText(other.mainText), nameText(other.nameText),
      medalText(other.medalText), GiftImage(other.GiftImage), goldUiParent(other.goldUiParent),
      RankChangeImage(other.RankChangeImage), GiftRewardTip(other.GiftRewardTip), isMeColor(other.isMeColor), playerColor1(other.playerColor1),
      playerColor2(other.playerColor2) {}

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

std::string DressageRankItem::RankText(int rank) {
    return rank <= 2 ? std::string() : base::Format("#{0}", rank + 1);
}

std::string DressageRankItem::MedalImage(int rank) {
    return rank <= 2 ? base::Format("UI/medal{0:D2}", rank + 1) : std::string();
}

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

std::string DressageRankItem::RangeText(const DressagaRankData& data) {
    return base::Format("#{0} - {1}", data.rangeMin, data.rangeMax);
}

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
        if (engine::Text* text = mainText.get()) {
            text->set_text(RangeText(data));
        }
        break;
    default:
        break;
    }
}

std::string DressageRankItem::RankChangeSprite(int rankChanged) {
    if (rankChanged == 0) {
        return {};
    }
    return rankChanged < 0 ? "dressage_rank_arrow_up" : "dressage_rank_arrow_down";
}

engine::Color32 DressageRankItem::RowColor() const {
    if (selfData.isMe) {
        return isMeColor;
    }
    return selfData.rank % 2 != 0 ? playerColor2 : playerColor1;
}

void DressageRankItem::InitRankPlayerUis() {
    if (engine::Text* text = mainText.get()) {
        text->set_text(RankText(selfData.rank));
    }
    if (engine::Text* text = nameText.get()) {
        text->set_text(RowName(selfData));
    }
    if (engine::Text* text = medalText.get()) {
        text->set_text(std::to_string(selfData.medal));
    }
    int rankChanged = 0;
    if (selfData.isMe) {
        if (std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData()) {
            rankChanged = save->RankChanged();
        }
    }
    _rankChangeSprite = RankChangeSprite(rankChanged);
    if (engine::GameObject* arrow = RankChangeImage.get()) {
        arrow->SetActive(!_rankChangeSprite.empty());
    }
}

void DressageRankItem::InitGiftRulerUis() {
    if (engine::Text* text = mainText.get()) {
        text->set_text(std::to_string(selfData.rangeMax + 1));
    }
    _tipCells = 0;
    for (const auto& [name, amount] : selfData.reward.rewardDic) {
        (void)amount;
        if (name != "Gift") {
            ++_tipCells;
        }
    }
    if (engine::Transform* tip = GiftRewardTip.get()) {
        tip->set_localScale({0.0f, 0.0f, 0.0f});
        // The last leagues sit at the bar's right end: their tip opens to the left.
        const float sign = selfData.leagueIndex > 2 ? -1.0f : 1.0f;
        if (engine::Transform* blank = tip->Find("ImageBlank")) {
            blank->set_localScale({sign, 1.0f, 1.0f});
        }
    }
    m_GiftRewardTimeCounter = 0.0f;
}

void DressageRankItem::ClickChildBtn(const std::string& buttonName) {
    if (buttonName != "GiftBtn" || selfData.typeIndex != 0) {
        return;
    }
    if (m_GiftRewardTimeCounter <= 0.0f && GiftRewardTip) {
        DressageUiTool::Scale(GiftRewardTip, {1.0f, 1.0f, 1.0f}, 0.3f, tween::Ease::OutBack);
    }
    m_GiftRewardTimeCounter = kGiftTipSeconds;
}

void DressageRankItem::OnTouchElsewhere() {
    if (m_GiftRewardTimeCounter > 0.1f) {
        m_GiftRewardTimeCounter = 0.1f;
    }
}

void DressageRankItem::CloseGiftTip() {
    m_GiftRewardTimeCounter = 0.0f;
    if (GiftRewardTip) {
        DressageUiTool::Scale(GiftRewardTip, {0.0f, 0.0f, 0.0f}, 0.3f, tween::Ease::InBack);
    }
}

void DressageRankItem::Update() {
    if (m_GiftRewardTimeCounter <= 0.0f) {
        return;
    }
    m_GiftRewardTimeCounter -= engine::Time::unscaledDeltaTime();
    if (m_GiftRewardTimeCounter <= 0.0f) {
        CloseGiftTip();
    }
}

engine::Routine DressageRankItem::ShowGainGiftEffect() {
    co_yield nullptr;
    float passed = 0.0f;
    while (passed < 1.0f) {
        co_yield nullptr;
        passed += engine::Time::unscaledDeltaTime();
        // A damped shake about the view axis.
        const float t = std::min(1.0f, passed);
        _giftAngle = 20.0f * (1.0f - t) * ((static_cast<int>(t * 12.0f) % 2 == 0) ? 1.0f : -1.0f);
        if (engine::GameObject* gift = GiftImage.get()) {
            gift->transform()->set_localEulerAngles({0.0f, 0.0f, _giftAngle});
        }
    }
    _giftAngle = 0.0f;
    if (engine::GameObject* gift = GiftImage.get()) {
        gift->transform()->set_localEulerAngles({0.0f, 0.0f, 0.0f});
    }
}

engine::Routine DressageRankItem::HideGiftImage() {
    engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(0.1f);
    co_yield std::move(wait);
    UpdateGiftUis(true);
}

void DressageRankItem::UpdateGiftUis(bool gained) {
    _giftShown = !gained;
    if (engine::GameObject* gift = GiftImage.get()) {
        gift->SetActive(_giftShown);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::DressageRankItem)

namespace {

engine::GameObject* BuildDressageRankItem(const char* name) {
    auto* root = engine::GameObject::Create(name);
    root->AddComponent<engine::RectTransform>();
    auto* item = root->AddComponent<game::DressageRankItem>();
    auto* main = engine::GameObject::Create("Text", root->transform())->AddComponent<engine::Text>();
    main->set_supportRichText(true);
    item->mainText = engine::Ref<engine::Text>(main);
    auto* label = engine::GameObject::Create("Name", root->transform())->AddComponent<engine::Text>();
    label->set_supportRichText(true);
    item->nameText = engine::Ref<engine::Text>(label);
    item->medalText =
        engine::Ref<engine::Text>(engine::GameObject::Create("Medal", root->transform())->AddComponent<engine::Text>());
    item->GiftImage = engine::Ref<engine::GameObject>(engine::GameObject::Create("GiftImage", root->transform()));
    item->goldUiParent = engine::Ref<engine::Transform>(engine::GameObject::Create("GoldUi", root->transform())->transform());
    auto* arrow = engine::GameObject::Create("RankChangeImage", root->transform());
    arrow->SetActive(false);
    item->RankChangeImage = engine::Ref<engine::GameObject>(arrow);
    auto* tip = engine::GameObject::Create("GiftRewardTip", root->transform());
    engine::GameObject::Create("ImageBlank", tip->transform());
    engine::GameObject::Create("RewardGrid", tip->transform());
    tip->transform()->set_localScale({0.0f, 0.0f, 0.0f});
    item->GiftRewardTip = engine::Ref<engine::Transform>(tip->transform());
    return root;
}

} // namespace

HF_TEMPLATE("DressageRankGiftRewardRuler", [] { return BuildDressageRankItem("DressageRankGiftRewardRuler"); })
HF_TEMPLATE("DressageRankPopItem", [] { return BuildDressageRankItem("DressageRankPopItem"); })
HF_TEMPLATE("DressageRankPopSplit", [] { return BuildDressageRankItem("DressageRankPopSplit"); })
HF_TEMPLATE("DressageRankPopTopReward", [] { return BuildDressageRankItem("DressageRankPopTopReward"); })
HF_TEMPLATE("DressageRankMiniItem", [] { return BuildDressageRankItem("DressageRankMiniItem"); })
HF_TEMPLATE("DressageRankMiniSplit", [] { return BuildDressageRankItem("DressageRankMiniSplit"); })
