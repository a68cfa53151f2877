#include "framework/data/GameElementListExtensions.h"

#include "runtime/engine/core/Debug.h"

#include <algorithm>

namespace fw {

namespace {

std::vector<GameElementData>::iterator FindSame(std::vector<GameElementData>& list,
                                                const GameElementData& amount) {
    return std::find_if(list.begin(), list.end(), [&](const GameElementData& e) { return e == amount; });
}

} // namespace

void GameElementListExtensions::Increase(std::vector<GameElementData>& list, const GameElementData& amount) {
    auto it = FindSame(list, amount);
    if (it == list.end()) {
        list.push_back(amount);
        engine::Debug::Log("<color=yellow>GameElementListExtensions - first</color> " +
                           std::to_string(amount.value));
        return;
    }
    it->value = GameElementData::SaturatedSum(it->value, amount.value, it->key);
    engine::Debug::Log("<color=yellow>GameElementListExtensions</color> " + std::to_string(amount.value));
}

void GameElementListExtensions::Set(std::vector<GameElementData>& list, const GameElementData& amount) {
    auto it = FindSame(list, amount);
    if (it == list.end()) {
        list.push_back(amount);
    } else {
        it->value = amount.value;
    }
}

int GameElementListExtensions::GetIndex(const std::vector<GameElementData>& list,
                                        const GameElementData& element) {
    return GetIndex(list, element.key);
}

int GameElementListExtensions::GetIndex(const std::vector<GameElementData>& list, const std::string& key) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].key == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int GameElementListExtensions::GetIndexOfSame(const std::vector<GameElementData>& list,
                                              const GameElementData& element) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == element) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace fw
