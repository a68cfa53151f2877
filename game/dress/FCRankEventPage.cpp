#include "game/dress/FCRankEventPage.h"

#include "game/core/GameRecordStateModel.h"
#include "game/dress/FCRankEventItemView.h"
#include "game/dress/FashionContestModule.h"
#include "online/contest/FCNakamaKey.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"

namespace game {

namespace {

std::string OwnGirlName() {
    FashionContestModule* module = FashionContestModule::Instance();
    std::shared_ptr<GameRecordStateModel> record = module != nullptr ? module->recordStateModel() : nullptr;
    if (record && record->girl0()) {
        return record->girl0()->name;
    }
    return {};
}

} // namespace

FCRankEventPage::FCRankEventPage(const FCRankEventPage& other)
    : engine::MonoBehaviour(other), m_TextTitle(other.m_TextTitle), m_ListRoot(other.m_ListRoot),
      m_LineTemplate(other.m_LineTemplate), m_Loading(other.m_Loading) {}

void FCRankEventPage::SetContestData(const online::FashionContestItemData& contest) {
    m_ContestData = contest;
    if (m_TextTitle) {
        m_TextTitle->set_text(contest.name);
    }
    if (m_Loading) {
        m_Loading->SetActive(true);
    }
}

void FCRankEventPage::LoadPage(const std::shared_ptr<online::FCRankLayerData>& layer) {
    if (m_Loaded) {
        return;
    }
    if (layer) {
        m_Loaded = true;
        m_SelectIndex = 1;
        m_LayerData = layer;
        FCRankEventItemView* templ = m_LineTemplate.get();
        if (templ != nullptr) {
            templ->gameObject()->SetActive(false);
            const std::string ownId = online::FCNakamaKey::UserID();
            const std::string ownName = OwnGirlName();
            engine::Ref<FCRankEventPage> self(this);
            for (const online::FCRankLayerItemData& item : layer->rankDataList) {
                engine::GameObject* copy = engine::Object::Instantiate(
                    templ->gameObject(), m_ListRoot ? m_ListRoot.get() : templ->transform()->parent());
                auto* line = copy->GetComponent<FCRankEventItemView>();
                std::optional<std::string> roleName;
                if (item.profileRankData && item.profileRankData->mainData) {
                    roleName = item.profileRankData->mainData->roleName;
                }
                const int rank = item.rankData ? static_cast<int>(item.rankData->rank) : 0;
                const bool own = !ownId.empty() && item.UserID() == ownId;
                line->SetLine(own, ownName, roleName, rank, item.rankData ? item.rankData->score : 0);
                line->OnClickAction = [self](FCRankEventItemView* clicked) {
                    if (FCRankEventPage* page = self.get()) {
                        page->OnItemClick(clicked);
                    }
                };
                copy->SetActive(true);
                if (rank == m_SelectIndex) {
                    line->SetSelect(true);
                    m_SelectItem = engine::Ref<FCRankEventItemView>(line);
                }
                m_Lines.emplace_back(line);
            }
        }
        LoadRoleView(FindByRank(1));
    }
    if (m_Loading) {
        m_Loading->SetActive(false);
    }
}

std::vector<FCRankEventItemView*> FCRankEventPage::Lines() const {
    std::vector<FCRankEventItemView*> lines;
    for (const auto& line : m_Lines) {
        if (line) {
            lines.push_back(line.get());
        }
    }
    return lines;
}

const online::FCRankLayerItemData* FCRankEventPage::FindByRank(int rank) const {
    if (!m_LayerData) {
        return nullptr;
    }
    for (const online::FCRankLayerItemData& item : m_LayerData->rankDataList) {
        if (item.rankData && item.rankData->rank == rank) {
            return &item;
        }
    }
    return nullptr;
}

void FCRankEventPage::LoadRoleView(const online::FCRankLayerItemData* item) {
    if (item == nullptr) {
        engine::Debug::Log("LoadRoleView : rankItemData == null");
        return;
    }
    m_RoleUrl = item->rankMetadata ? item->rankMetadata->work_url : std::string();
}

void FCRankEventPage::LoadRoleByIndex(int rank) { LoadRoleView(FindByRank(rank)); }

void FCRankEventPage::OnItemClick(FCRankEventItemView* line) {
    if (line == nullptr || line == m_SelectItem.get()) {
        return;
    }
    if (FCRankEventItemView* old = m_SelectItem.get()) {
        old->SetSelect(false);
    }
    line->SetSelect(true);
    m_SelectItem = engine::Ref<FCRankEventItemView>(line);
    m_SelectIndex = line->RankIndex();
    LoadRoleView(FindByRank(m_SelectIndex));
}

} // namespace game

HF_REGISTER_COMPONENT(game::FCRankEventPage)
