#include "game/care/FoodData.h"

#include "studio/core/singleton/SingletonWorld.h"

namespace game {

FoodData::Values& FoodData::Current() {
    return studio::detail::World<Values>();
}

void FoodData::Reset() {
    Current() = Values{};
}

int FoodData::Values::Amount(int type) const {
    switch (type) {
    case 0: return ingA;
    case 1: return ingB;
    case 2: return ingC;
    default: return 0;
    }
}

float FoodData::Values::Speed(int type) const {
    switch (type) {
    case 0: return dsA;
    case 1: return dsB;
    case 2: return dsC;
    default: return 0.0f;
    }
}

float FoodData::Values::Gra(int type) const {
    switch (type) {
    case 0: return graA;
    case 1: return graB;
    case 2: return graC;
    default: return 1.0f;
    }
}

std::optional<std::vector<std::string>> FoodData::SetData(int) {
    return std::nullopt;
}

bool FoodData::LoadLevel(int) {
    return false;
}

void FoodData::ApplyRow(const std::vector<std::string>&, int) {}

} // namespace game
