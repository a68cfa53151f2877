#include "framework/data/GameElementData.h"

#include "runtime/engine/core/Debug.h"

namespace fw {

std::string GameElementTypeName(GameElementType type) {
    switch (type) {
    case GameElementType::Currency:
        return "Currency";
    case GameElementType::Item:
        return "Item";
    case GameElementType::State:
        return "State";
    }
    return std::to_string(static_cast<int>(type));
}

std::string GameElementData::ToString() const {
    return "[GameElementData: Type=" + GameElementTypeName(type) + ", Key=" + key +
           ", Value = " + std::to_string(value) + "]";
}

GameElementData& GameElementData::operator+=(const GameElementData& right) {
    if (type != right.type) {
        engine::Debug::LogError("Tried to modify GameElementData of different types.");
        return *this;
    }
    if (right.value < 0) {
        engine::Debug::LogError("Value cannot be negative");
        return *this;
    }
    value += right.value;
    return *this;
}

GameElementData& GameElementData::operator-=(const GameElementData& right) {
    if (type != right.type) {
        engine::Debug::LogError("Tried to modify GameElementData of different types.");
        return *this;
    }
    if (right.value < 0) {
        engine::Debug::LogError("Value cannot be negative");
        return *this;
    }
    if (value < right.value) {
        engine::Debug::LogError("Not enough " + key + " of type " + GameElementTypeName(type));
        return *this;
    }
    value -= right.value;
    return *this;
}

} // namespace fw
