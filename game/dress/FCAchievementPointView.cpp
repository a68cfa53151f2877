/*
 * Shows a running point total and plays the collecting of new points as a timed routine. Start
 * takes the total from the contest module; PlayCollect then flies a token, waits, and raises the
 * local total, which is not written back to the module here.
 */
#include "game/dress/FCAchievementPointView.h"

#include "game/dress/FCCounterTweens.h"
#include "game/dress/FashionContestModule.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/audio/MirraAudio.h"

namespace game {

void FCAchievementPointView::Start() {
    FashionContestModule* module = FashionContestModule::Instance();
    m_Count = module ? module->nakamaData().result_point : 0;
    WriteCount();
}

void FCAchievementPointView::WriteCount() {
    if (engine::Text* text = m_TextCount.get()) {
        text->set_text(base::Format("{0}", m_Count));
    }
}

void FCAchievementPointView::PlayCollect(int count, engine::GameObject* start, std::function<void()> end) {
    // The start object is held as a Ref because the routine outlives this call and the object may
    // be gone by the time it is read.
    StartCoroutine(PlayCollectProgress(count, engine::Ref<engine::GameObject>(start), std::move(end)),
                   "PlayCollect");
}

engine::Routine FCAchievementPointView::PlayCollectProgress(int count, engine::Ref<engine::GameObject> start,
                                                            std::function<void()> end) {
    engine::Ref<engine::GameObject> token;
    if (const engine::GameObject* flyTemplate = m_CollectTarget.get()) {
        engine::GameObject* copy = engine::Object::Instantiate(flyTemplate, transform());
        token = copy;
        if (engine::Text* label = copy->GetComponentInChildren<engine::Text>(true)) {
            label->set_text(base::Format("X {0}", count));
        }
        if (start) {
            copy->transform()->set_position(start->transform()->position());
        }
        copy->SetActive(true);
        if (m_FlyEnd) {
            FCCounterTweens::Move(engine::Ref<engine::Transform>(copy->transform()), m_FlyEnd->position(), 0.5f);
        }
    }
    // Matches the 0.5 second flight, so the sound and pulse come on arrival. Both waits run even
    // without a token.
    co_yield engine::WaitForSeconds{0.5f};
    if (token) {
        studio::MirraAudio::PlayOnTarget(token.get(), "star_add");
        FCCounterTweens::Pulse(engine::Ref<engine::Transform>(token->transform()), 1.1f, 0.2f, tween::Ease::InSine);
    }
    co_yield engine::WaitForSeconds{0.5f};
    if (token) {
        engine::Object::Destroy(token.get());
    }
    // Added about one second after the start, onto the current total, so overlapping collections
    // of 2 and 3 still add 5.
    m_Count += count;
    WriteCount();
    if (end) {
        end();
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::FCAchievementPointView)
