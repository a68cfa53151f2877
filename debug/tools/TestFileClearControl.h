#pragma once
// TestFileClearControl: the image-cache test panel. Generate writes 1000 dummy pictures (the
// texture resource "clear_temp" as PNG, each named by a new random identifier + ".png") into the
// test cache folder, the temporary-cache folder + "/horse_cache/image/"; Detail shows how many
// files the folder and its direct subfolders hold and their size; Delete runs the game's cache
// clean-up with every cached file counted as expired and shows how long it took. It acts only in a
// development build with the debug settings on. It writes only into that folder inside the
// temporary cache, never through a symbolic link, and counts no linked file. Owned by the engine; it
// lives with its object.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>
#include <utility>

namespace engine {
class Button;
}

namespace debugtools {

class TestFileClearLog;

class TestFileClearControl : public engine::MonoBehaviour {
    HF_COMPONENT(TestFileClearControl, "debugtools::TestFileClearControl")

public:
    static constexpr int kGenerateCount = 1000;
    static constexpr const char* kTextureName = "clear_temp";

    TestFileClearControl() = default;
    TestFileClearControl(const TestFileClearControl&) = default;

    engine::Ref<engine::Button> m_ButtonDetail;
    engine::Ref<engine::Button> m_ButtonGenerate;
    engine::Ref<engine::Button> m_ButtonDelete;
    engine::Ref<TestFileClearLog> m_Log;
    std::string cachePath;

    void Start() override;
    void LogDetail();
    std::string GetDetail() const;
    void GenerateTempFile();
    void DeleteTempFile();
    // File count and size in megabytes of the folder and its direct subfolders; (0, 0) without it.
    static std::pair<int, double> GetDirectoryDetail(const std::string& folder);

private:
    void WriteLog(const std::string& text);
};

} // namespace debugtools
