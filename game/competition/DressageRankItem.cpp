#include "game/competition/DressageRankItem.h"

#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"

namespace game {

DressageRankItem::DressageRankItem(const DressageRankItem& other)
    : engine::MonoBehaviour(other), mainText(other.mainText), nameText(other.nameText),
      medalText(other.medalText), GiftImage(other.GiftImage) {}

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
        if (engine::Text* text = mainText.get()) {
            text->set_text(std::to_string(data.rangeMax + 1));
        }
        break;
    case 1:
    case 4:
        if (engine::Text* text = mainText.get()) {
            text->set_text(RankText(data.rank));
        }
        if (engine::Text* text = nameText.get()) {
            text->set_text(RowName(data));
        }
        if (engine::Text* text = medalText.get()) {
            text->set_text(std::to_string(data.medal));
        }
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
    return root;
}

} // namespace

HF_TEMPLATE("DressageRankGiftRewardRuler", [] { return BuildDressageRankItem("DressageRankGiftRewardRuler"); })
HF_TEMPLATE("DressageRankPopItem", [] { return BuildDressageRankItem("DressageRankPopItem"); })
HF_TEMPLATE("DressageRankPopSplit", [] { return BuildDressageRankItem("DressageRankPopSplit"); })
HF_TEMPLATE("DressageRankPopTopReward", [] { return BuildDressageRankItem("DressageRankPopTopReward"); })
HF_TEMPLATE("DressageRankMiniItem", [] { return BuildDressageRankItem("DressageRankMiniItem"); })
HF_TEMPLATE("DressageRankMiniSplit", [] { return BuildDressageRankItem("DressageRankMiniSplit"); })
