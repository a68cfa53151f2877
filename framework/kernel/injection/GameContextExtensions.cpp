/*
 * Keeps two process-wide maps from slot name to binder, one for game-context slots and one for
 * main-context slots, and runs a slot's binder when a context's table reaches it. The type of the
 * context argument picks the map, so the same slot name can stand in both without clashing.
 */
#include "framework/kernel/injection/GameContextExtensions.h"

#include <map>
#include <string>

namespace fw {

namespace {

// Built on first use: registrars of other translation units run during static initialisation.
std::map<std::string, GameContextExtensions::Binder, std::less<>>& Slots() {
    static std::map<std::string, GameContextExtensions::Binder, std::less<>> slots;
    return slots;
}

struct MainSlot {
    GameContextExtensions::MainBinder bind = nullptr;
    GameContextExtensions::MainBinder check = nullptr;
};

std::map<std::string, MainSlot, std::less<>>& MainSlots() {
    static std::map<std::string, MainSlot, std::less<>> slots;
    return slots;
}

} // namespace

void GameContextExtensions::Register(std::string_view slot, Binder binder) {
    if (binder == nullptr) {
        return;
    }
    // A null binder was turned away above, so Run can call what it finds without testing it, and
    // registering null does not remove an earlier binder.
    Slots().insert_or_assign(std::string(slot), binder);
}

void GameContextExtensions::Register(std::string_view slot, MainBinder binder, MainBinder check) {
    if (binder == nullptr) {
        return;
    }
    MainSlots().insert_or_assign(std::string(slot), MainSlot{binder, check});
}

// Clears the name from both maps; an unknown name changes nothing.
void GameContextExtensions::Unregister(std::string_view slot) {
    auto& slots = Slots();
    if (auto it = slots.find(slot); it != slots.end()) {
        slots.erase(it);
    }
    auto& main = MainSlots();
    if (auto it = main.find(slot); it != main.end()) {
        main.erase(it);
    }
}

bool GameContextExtensions::Run(std::string_view slot, GameContext& context) {
    auto& slots = Slots();
    auto it = slots.find(slot);
    if (it == slots.end()) {
        return false;
    }
    it->second(context);
    return true;
}

bool GameContextExtensions::Run(std::string_view slot, MainContext& context) {
    auto& slots = MainSlots();
    auto it = slots.find(slot);
    if (it == slots.end()) {
        return false;
    }
    it->second.bind(context);
    return true;
}

bool GameContextExtensions::Check(std::string_view slot, MainContext& context) {
    auto& slots = MainSlots();
    auto it = slots.find(slot);
    // An empty slot and a filled slot without a check both give false; a caller that must tell
    // them apart asks Has first.
    if (it == slots.end() || it->second.check == nullptr) {
        return false;
    }
    it->second.check(context);
    return true;
}

bool GameContextExtensions::Has(std::string_view slot) {
    return Slots().find(slot) != Slots().end() || MainSlots().find(slot) != MainSlots().end();
}

} // namespace fw
