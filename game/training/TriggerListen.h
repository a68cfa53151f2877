#pragma once
// TriggerListen: hands the engine's trigger calls of its object to whoever set the actions (the
// free-ride terrain pieces listen for the horse this way), with the other collider and its own
// object. Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"

#include <functional>

namespace engine {
class Collider;
class GameObject;
} // namespace engine

namespace game {

class TriggerListen : public engine::MonoBehaviour {
    HF_COMPONENT(TriggerListen, "game::TriggerListen")
public:
    using TriggerAction = std::function<void(engine::Collider*, engine::GameObject*)>;

    TriggerListen() = default;
    TriggerListen(const TriggerListen& other) = default;

    TriggerAction TriggerEnter;
    TriggerAction TriggerStay;
    TriggerAction TriggerExit;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

} // namespace game
