// A component cloned from its template has the template's settings and none of its state, for
// every component type the program registers, not only those a list names: each type is added by
// its registered name to a template (which gets no callbacks), the settings its bases hold are set
// away from their defaults and some state is set, and the engine's clone of it must show the one
// and not the other. A type added later is checked without being named here; a type with settings
// or state of its own beyond its bases' has a row that sets some of each and checks them too.
#include "framework/kernel/injection/GameStateModel.h"
#include "framework/kernel/injection/GameView.h"
#include "game/core/GameGenericSceneBase.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/UpdateRvStatusSignal.h"
#include "game/map/GameBuildingUIHorseShoesControl.h"
#include "game/map/MainSceneBuildingUiInfo.h"
#include "game/map/MainSceneManager.h"
#include "game/map/MainScenePlanListView.h"
#include "game/map/RoleAiBehavior.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/store/ads/MirraAdsControl.h"
#include "game/store/core/GameConnectivityManager.h"
#include "game/store/core/MirraLockableStateControl.h"
#include "game/store/core/MirraStoreControl.h"
#include "game/store/core/MirraStoreControl_old.h"
#include "game/store/core/StoreItemStateListener.h"
#include "game/store/popup/GameStorePopup.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/engine/core/Behaviour.h"
#include "runtime/engine/core/Component.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/inject/View.h"
#include "studio/core/scenes/MirraGenericSceneBase.h"
#include "studio/core/scenes/MirraSceneSignals.h"
#include "studio/core/store/MirraStoreUpdateStateSignal.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kClonePath = "Tests/EveryRegisteredComponent";

class TemplateCloneTest : public hftest::EngineFixture {};

// What a template's bases are given before it is cloned, and what the clone must show.
void SetAwayFromDefaults(engine::Component& c) {
    if (auto* behaviour = dynamic_cast<engine::Behaviour*>(&c)) {
        behaviour->set_enabled(false);
    }
    if (auto* view = dynamic_cast<inject::View*>(&c)) {
        view->set_requiresContext(false);
        view->set_autoRegisterWithContext(false);
    }
    if (auto* view = dynamic_cast<fw::GameView*>(&c)) {
        view->gameStateModel = std::make_shared<fw::GameStateModel>();
    }
    if (auto* popup = dynamic_cast<game::ComPopupBase*>(&c)) {
        popup->popupKey = "a template's key";
        popup->forceOnTop = !popup->forceOnTop;
        popup->scaleAniTime = 0.125f;
        popup->toScale = engine::Vector3(2.0f, 3.0f, 4.0f);
        popup->m_DDNAPopupName = "a template's event";
        popup->autoOpenType = 2;
        popup->handleBackEvent = true;
        popup->maxAnimTime = 9.0f;
        popup->onClose.Subscribe([](game::ComPopupBase*) {});
        popup->ShowUisCompleteAction.push_back([] {});
    }
    if (auto* scene = dynamic_cast<studio::MirraGenericSceneBase*>(&c)) {
        scene->BackSceneID = studio::MirraSceneID::Training;
        scene->loadFinishedSignal = std::make_shared<studio::MirraSceneLoadingFinishSignal>();
    }
    if (auto* scene = dynamic_cast<game::GameGenericSceneBase*>(&c)) {
        scene->nextSceneId = studio::MirraSceneID::Dress;
        scene->isCheckingStory = true;
        scene->waitfoSpecialLogic = true;
        scene->recordStateModel = std::make_shared<game::GameRecordStateModel>();
    }
}

void ExpectTheTemplatesSettings(const engine::Component& original, const engine::Component& clone,
                                const std::string& type) {
    SCOPED_TRACE(type);
    EXPECT_EQ(clone.GetTypeName(), original.GetTypeName());
    if (auto* behaviour = dynamic_cast<const engine::Behaviour*>(&clone)) {
        EXPECT_FALSE(behaviour->enabled());
    }
    if (auto* view = dynamic_cast<const inject::View*>(&clone)) {
        EXPECT_FALSE(view->requiresContext());
        EXPECT_FALSE(view->autoRegisterWithContext());
        EXPECT_FALSE(view->registeredWithContext());
    }
    if (auto* view = dynamic_cast<const fw::GameView*>(&clone)) {
        EXPECT_EQ(view->gameStateModel, nullptr) << "a clone is given its own when it registers";
    }
    if (auto* popup = dynamic_cast<const game::ComPopupBase*>(&clone)) {
        const auto& from = dynamic_cast<const game::ComPopupBase&>(original);
        EXPECT_EQ(popup->popupKey, "a template's key");
        EXPECT_EQ(popup->forceOnTop, from.forceOnTop);
        EXPECT_EQ(popup->scaleAniTime, 0.125f);
        EXPECT_EQ(popup->toScale.y, 3.0f);
        EXPECT_EQ(popup->m_DDNAPopupName, "a template's event");
        EXPECT_EQ(popup->autoOpenType, 2);
        EXPECT_FALSE(popup->handleBackEvent) << "a clone takes no input before its own entrance";
        EXPECT_EQ(popup->maxAnimTime, 0.0f) << "a clone works out its effects' length when it starts";
        EXPECT_EQ(popup->onClose.ListenerCount(), 0u) << "whoever opened the template listens to it";
        EXPECT_TRUE(popup->ShowUisCompleteAction.empty());
    }
    if (auto* scene = dynamic_cast<const studio::MirraGenericSceneBase*>(&clone)) {
        const auto& from = dynamic_cast<const studio::MirraGenericSceneBase&>(original);
        EXPECT_EQ(scene->BackSceneID, studio::MirraSceneID::Training);
        EXPECT_EQ(scene->SceneID(), from.SceneID()) << "the scene a manager is made for";
        EXPECT_EQ(scene->loadFinishedSignal, nullptr);
    }
    if (auto* scene = dynamic_cast<const game::GameGenericSceneBase*>(&clone)) {
        EXPECT_EQ(scene->nextSceneId, studio::MirraSceneID::Dress);
        EXPECT_FALSE(scene->isCheckingStory) << "a clone has no story check of its template's";
        EXPECT_FALSE(scene->waitfoSpecialLogic);
        EXPECT_EQ(scene->recordStateModel, nullptr);
    }
}

// A type's own fields beyond its bases': the template is given a setting and some state, and the
// clone must show the one and not the other.
struct OwnFields {
    std::function<void(engine::Component&)> setOnTemplate;
    std::function<void(const engine::Component&)> expectOnClone;
};

template <class T> std::pair<const std::string, OwnFields> Own(void (*set)(T&), void (*expect)(const T&)) {
    return {T::kTypeName,
            {[set](engine::Component& c) { set(dynamic_cast<T&>(c)); },
             [expect](const engine::Component& c) { expect(dynamic_cast<const T&>(c)); }}};
}

engine::Ref<engine::GameObject> HolderOf(engine::Component& c) {
    return engine::Ref<engine::GameObject>(c.gameObject());
}

const std::map<std::string, OwnFields>& OwnFieldsByType() {
    static const std::map<std::string, OwnFields> cases{
        Own<game::MainSceneBuildingUiInfo>(
            [](game::MainSceneBuildingUiInfo& c) {
                c.workFinishUiParent = HolderOf(c);
                c.uiShowed = true;
                c._HorseShoeRootY = 1.0f;
                c.upgradeTip = HolderOf(c);
            },
            [](const game::MainSceneBuildingUiInfo& c) {
                EXPECT_NE(c.workFinishUiParent.get(), nullptr);
                EXPECT_FALSE(c.isShowUi());
                EXPECT_EQ(c._HorseShoeRootY, 105.0f);
                EXPECT_EQ(c.upgradeTip.get(), nullptr);
            }),
        Own<game::GameBuildingUIHorseShoesControl>(
            [](game::GameBuildingUIHorseShoesControl& c) {
                c.rootY = 7.0f;
                c.level = 3;
            },
            [](const game::GameBuildingUIHorseShoesControl& c) {
                EXPECT_EQ(c.rootY, 7.0f);
                EXPECT_EQ(c.level, 0);
            }),
        Own<game::MainScenePlanListView>(
            [](game::MainScenePlanListView& c) {
                c.SetPlan({{"Carrot", 2}});
            },
            [](const game::MainScenePlanListView& c) {
                EXPECT_TRUE(c.entries().empty());
                EXPECT_TRUE(c.rows().empty());
            }),
        Own<game::RoleAiBehavior>(
            [](game::RoleAiBehavior& c) {
                c.avoidPos = engine::Vector3(1.0f, 2.0f, 3.0f);
                c.curStatus = game::RoleAiBehavior::Status::MoveCenter;
                c.startAI = true;
                c.stateStartEvent.Subscribe([](game::RoleAiBehavior::Status) {});
            },
            [](const game::RoleAiBehavior& c) {
                EXPECT_EQ(c.avoidPos.z, 3.0f);
                EXPECT_EQ(c.curStatus, game::RoleAiBehavior::Status::Idle);
                EXPECT_FALSE(c.startAI);
                EXPECT_EQ(c.stateStartEvent.ListenerCount(), 0u);
            }),
        Own<game::MirraLockableStateControl>(
            [](game::MirraLockableStateControl& c) {
                c.m_LockLabel = HolderOf(c);
                c.onTempUnlocked = [] {};
                c.refreshRvSignal = std::make_shared<game::UpdateRvStatusSignal>();
            },
            [](const game::MirraLockableStateControl& c) {
                EXPECT_NE(c.LockLabel(), nullptr);
                EXPECT_TRUE(static_cast<bool>(c.onTempUnlocked));
                EXPECT_EQ(c.refreshRvSignal, nullptr) << "found in the clone's own context";
                EXPECT_FALSE(c.IsInited());
            }),
        Own<game::GameStorePopup>(
            [](game::GameStorePopup& c) {
                c.openType = game::StoreOpenType::Energy;
                c.enableDailyDeal = false;
                c.CurGemNum = 5;
                c.curIndex = 2;
            },
            [](const game::GameStorePopup& c) {
                EXPECT_EQ(c.openType, game::StoreOpenType::Energy);
                EXPECT_FALSE(c.enableDailyDeal);
                EXPECT_EQ(c.CurGemNum, 0);
                EXPECT_EQ(c.curIndex, -1);
            }),
        Own<game::MirraAdsControl>(
            [](game::MirraAdsControl& c) {
                c.updateRvStatusSignal = std::make_shared<game::UpdateRvStatusSignal>();
            },
            [](const game::MirraAdsControl& c) { EXPECT_EQ(c.updateRvStatusSignal, nullptr); }),
        Own<game::GameConnectivityManager>(
            [](game::GameConnectivityManager& c) {
                c.m_ConfigData.url = "10.0.0.1:53";
                c.m_Connected = true;
                c.ResultAction = [](bool) {};
            },
            [](const game::GameConnectivityManager& c) {
                EXPECT_EQ(c.m_ConfigData.url, "10.0.0.1:53");
                EXPECT_FALSE(c.m_Connected);
                EXPECT_FALSE(static_cast<bool>(c.ResultAction));
            }),
        Own<game::MirraStoreControl_old>(
            [](game::MirraStoreControl_old& c) { c.showNoInternetPopup = [] {}; },
            [](const game::MirraStoreControl_old& c) {
                EXPECT_FALSE(static_cast<bool>(c.showNoInternetPopup));
            }),
        Own<game::StoreItemStateListener>(
            [](game::StoreItemStateListener& c) {
                c.StoreUpdateStateSignal = std::make_shared<studio::MirraStoreUpdateStateSignal>();
            },
            [](const game::StoreItemStateListener& c) {
                EXPECT_EQ(c.StoreUpdateStateSignal, nullptr);
                EXPECT_FALSE(c.IsListening());
            }),
        Own<game::UiMissionControl>(
            [](game::UiMissionControl& c) {
                c.shakeTime = 9;
                c.claimNum = 3;
                c.uiParent = HolderOf(c);
            },
            [](const game::UiMissionControl& c) {
                EXPECT_EQ(c.shakeTime, 4);
                EXPECT_EQ(c.claimNum, 0);
                EXPECT_EQ(c.uiParent.get(), nullptr) << "a clone finds its button when it starts";
            }),
        Own<game::MirraStoreControl>([](game::MirraStoreControl& c) { c.showNoInternetPopup = [] {}; },
                                     [](const game::MirraStoreControl& c) {
                                         EXPECT_FALSE(static_cast<bool>(c.showNoInternetPopup));
                                         EXPECT_FALSE(c.IsInitialised());
                                     }),
        Own<game::GameGoodsControl>(
            [](game::GameGoodsControl& c) {
                c.recordStateModel = std::make_shared<game::GameRecordStateModel>();
            },
            [](const game::GameGoodsControl& c) { EXPECT_EQ(c.recordStateModel, nullptr); }),
        Own<game::MainSceneManager>(
            [](game::MainSceneManager& c) {
                c.camMode = 1;
                c.curBgMusic = "a template's music";
                c.shieldCanvas = HolderOf(c);
            },
            [](const game::MainSceneManager& c) {
                EXPECT_EQ(c.camMode, 0);
                EXPECT_TRUE(c.curBgMusic.empty());
                EXPECT_EQ(c.shieldCanvas.get(), nullptr);
                EXPECT_EQ(c.introBgm, "intro_music");
            }),
    };
    return cases;
}

TEST_F(TemplateCloneTest, EveryRegisteredComponentClonesWithItsTemplatesSettingsAndFreshState) {
    const std::vector<std::string> names = engine::ComponentTypes::Names();
    ASSERT_FALSE(names.empty());
    engine::Templates::Register(kClonePath, [names] {
        auto* root = engine::GameObject::Create("EveryRegisteredComponent");
        for (const std::string& name : names) {
            auto* holder = engine::GameObject::Create(name, root->transform());
            holder->AddComponent(name);
        }
        return root;
    });
    engine::GameObject* root = engine::Templates::Load(kClonePath);
    ASSERT_NE(root, nullptr);

    bool reachedPopup = false;
    bool reachedScene = false;
    std::set<std::string> ownFieldsChecked;
    for (const std::string& name : names) {
        engine::Transform* holder = root->transform()->Find(name);
        ASSERT_NE(holder, nullptr) << name;
        engine::Component* original = nullptr;
        for (engine::Component* c : holder->gameObject()->GetComponents<engine::Component>()) {
            if (c->GetTypeName() == name) {
                original = c;
            }
        }
        if (original == nullptr) {
            continue; // the type cannot stand alone on an object (an engine part made another way)
        }
        SetAwayFromDefaults(*original);
        const auto own = OwnFieldsByType().find(name);
        if (own != OwnFieldsByType().end()) {
            own->second.setOnTemplate(*original);
        }
        const std::unique_ptr<engine::Component> clone = original->CloneComponent();
        ASSERT_NE(clone, nullptr) << name;
        ExpectTheTemplatesSettings(*original, *clone, name);
        if (own != OwnFieldsByType().end()) {
            SCOPED_TRACE(name);
            own->second.expectOnClone(*clone);
            ownFieldsChecked.insert(name);
        }
        reachedPopup = reachedPopup || dynamic_cast<game::ComPopupBase*>(original) != nullptr;
        reachedScene = reachedScene || dynamic_cast<game::GameGenericSceneBase*>(original) != nullptr;
    }
    EXPECT_TRUE(reachedPopup && reachedScene) << "the walk reaches the bases it checks";
    EXPECT_EQ(ownFieldsChecked.size(), OwnFieldsByType().size())
        << "every type with own fields is registered";
    engine::Templates::Unregister(kClonePath);
}

} // namespace
