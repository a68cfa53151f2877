#pragma once
// A scene loader task: a task (with its progress) that loads one scene. The scene manager makes
// them; they run on the kernel's task factory so that they survive the scene change they drive.
#include "framework/core/tasks/ITask.h"

#include <string>

namespace fw {

class ISceneLoaderTask {
public:
    virtual ~ISceneLoaderTask() = default;
    virtual const std::string& SceneName() const = 0;
};

} // namespace fw
