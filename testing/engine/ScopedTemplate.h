#pragma once
// Replaces (or removes) the template of a path for one test and puts the shipped builder back
// afterwards, so the program's own templates stay intact for the tests that run after it.
//
//     hftest::ScopedTemplate noPopup("LevelUpPopup");            // the path has no template
//     hftest::ScopedTemplate popup("ComGiftRewardPopup", builder); // a test's own template

#include "runtime/engine/core/Templates.h"

#include <string>
#include <utility>

namespace hftest {

class ScopedTemplate {
public:
    explicit ScopedTemplate(std::string path, engine::TemplateBuilder builder = {})
        : path_(std::move(path)), previous_(engine::Templates::Builder(path_)) {
        if (builder) {
            engine::Templates::Register(path_, std::move(builder));
        } else {
            engine::Templates::Unregister(path_);
        }
    }
    ~ScopedTemplate() {
        if (previous_) {
            engine::Templates::Register(path_, std::move(previous_));
        } else {
            engine::Templates::Unregister(path_);
        }
    }
    ScopedTemplate(const ScopedTemplate&) = delete;
    ScopedTemplate& operator=(const ScopedTemplate&) = delete;

private:
    std::string path_;
    engine::TemplateBuilder previous_;
};

} // namespace hftest
