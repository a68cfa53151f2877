#include "framework/kernel/boot/ModuleContainer.h"

#include "framework/core/logging/CoreLogger.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/inject/TypeName.h"

#include <algorithm>
#include <memory>

namespace fw {

namespace {
int Log() {
    LoggerModules::Register();
    return LoggerModules::GameApplication;
}
TaskEnding RunToEnd(const TaskPtr& task) {
    try {
        return task->Handle();
    } catch (const std::exception&) {
        return TaskEnding::Exception;
    }
}
} // namespace

ModuleContainer::ModuleContainer(ITaskFactory& taskFactory, IServiceResolver& resolver)
    : _taskFactory(taskFactory), _serviceResolver(resolver) {
    auto* component = dynamic_cast<engine::Component*>(&taskFactory);
    if (component == nullptr || component->gameObject() == nullptr) {
        return;
    }
    for (IModule* module : component->gameObject()->GetComponentsInChildren<IModule>(false)) {
        const std::type_index type = typeid(*module);
        if (Find(_availableModules, type) == nullptr) {
            _availableModules.emplace_back(type, module);
        }
    }
}

IModule* ModuleContainer::Find(const std::vector<Entry>& map, std::type_index type) {
    for (const auto& e : map) {
        if (e.first == type) {
            return e.second;
        }
    }
    return nullptr;
}

void ModuleContainer::Erase(std::vector<Entry>& map, std::type_index type) {
    map.erase(std::remove_if(map.begin(), map.end(), [&](const Entry& e) { return e.first == type; }),
              map.end());
}

void ModuleContainer::Put(std::vector<Entry>& map, std::type_index type, IModule* module) {
    if (Find(map, type) == nullptr) {
        map.emplace_back(type, module);
    }
}

std::string ModuleContainer::NameOf(IModule* module) {
    return inject::ShortTypeName(typeid(*module));
}

void ModuleContainer::Init(int fromStage, int toStage) {
    CoreLogger::LogDebug(Log(), base::Format("requested blocking initialization of modules stages {0} to {1}",
                                             fromStage, toStage));
    std::vector<std::type_index> noted;
    const auto available = _availableModules;
    for (const auto& [type, module] : available) {
        if (module->Stage() < fromStage || module->Stage() > toStage) {
            continue;
        }
        CoreLogger::LogDebug(Log(), base::Format("located module {0}", NameOf(module)));
        noted.push_back(type);
        if (Find(_modules, type) != nullptr) {
            continue;
        }
        TaskPtr init = module->GetInitializer(*this);
        if (!init) {
            CoreLogger::LogError(
                Log(), base::Format("failed to retrieve initializer for module {0}", NameOf(module)));
            Put(_failedModules, type, module);
            continue;
        }
        const TaskEnding ending = RunToEnd(init);
        if (TaskEndingExtensions::IsOk(ending)) {
            CoreLogger::LogDebug(Log(), base::Format("successfully initialized module {0}", NameOf(module)));
            Put(_modules, type, module);
        } else {
            CoreLogger::LogDebug(Log(), base::Format("failed to initalize module {0}: {1}", NameOf(module),
                                                     fw::ToString(ending)));
            Put(_failedModules, type, module);
        }
    }
    for (const auto& type : noted) {
        Erase(_availableModules, type);
    }
}

void ModuleContainer::Init(int fromStage, int toStage, std::function<void()> handler) {
    CoreLogger::LogDebug(
        Log(),
        base::Format(
            "requesgted non blocking initialization of modules stages {0} to {1}; total available: {2}",
            fromStage, toStage, static_cast<int>(_availableModules.size())));
    std::vector<std::type_index> noted;
    std::vector<TaskPtr> tasks;
    auto pending = std::make_shared<int>(0);
    const auto available = _availableModules;
    for (const auto& [type, module] : available) {
        if (module->Stage() < fromStage || module->Stage() > toStage) {
            continue;
        }
        noted.push_back(type);
        if (Find(_modules, type) != nullptr) {
            continue;
        }
        TaskPtr init = module->GetInitializer(*this);
        if (!init) {
            CoreLogger::LogError(
                Log(), base::Format("failed to retrieve initializer for module {0}", NameOf(module)));
            Put(_failedModules, type, module);
            continue;
        }
        tasks.push_back(init);
        ++*pending;
        CoreLogger::LogDebug(Log(), base::Format("located module {0} - starting init", NameOf(module)));
        const std::type_index t = type;
        IModule* m = module;
        init->SubscribeDone([this, pending, t, m](TaskEnding e) {
            --*pending;
            if (TaskEndingExtensions::IsOk(e)) {
                CoreLogger::LogDebug(
                    Log(), base::Format("successfully done with module {0} ({1}); {2} modules remaining",
                                        NameOf(m), fw::ToString(e), *pending));
                Put(_modules, t, m);
            } else {
                CoreLogger::LogDebug(Log(),
                                     base::Format("failed with module {0} ({1}); {2} modules remaining",
                                                  NameOf(m), fw::ToString(e), *pending));
                Put(_failedModules, t, m);
            }
        });
    }
    for (const auto& type : noted) {
        Erase(_availableModules, type);
    }
    _taskFactory.Parallelize(std::move(tasks))
        ->Start(
            [handler](TaskEnding) {
                if (handler) {
                    handler();
                }
            },
            -1.0f);
}

IModule* ModuleContainer::GetModule(const std::type_info& info) {
    const std::type_index type = info;
    if (IModule* m = Find(_modules, type)) {
        return m;
    }
    IModule* module = Find(_availableModules, type);
    if (module == nullptr) {
        return nullptr;
    }
    for (const auto& [m, task] : _modulesInInitState) {
        if (m == module) {
            CoreLogger::LogError(
                Log(), base::Format("module {0} is initializing and cannot be retrieved at the moment",
                                    NameOf(module)));
            return nullptr;
        }
    }
    TaskPtr init = module->GetInitializer(*this);
    if (!init) {
        CoreLogger::LogDebug(
            Log(), base::Format("unable to retrieve initializer for module {0} failed", NameOf(module)));
        Put(_failedModules, type, module);
        Erase(_availableModules, type);
        return nullptr;
    }
    _modulesInInitState.emplace_back(module, init);
    const TaskEnding ending = RunToEnd(init);
    std::erase_if(_modulesInInitState, [&](const auto& p) { return p.first == module; });
    Erase(_availableModules, type);
    if (!TaskEndingExtensions::IsOk(ending)) {
        CoreLogger::LogDebug(Log(), base::Format("failed to initialize module {0}", NameOf(module)));
        Put(_failedModules, type, module);
        return nullptr;
    }
    CoreLogger::LogDebug(Log(), base::Format("successfully initialized module {0}", NameOf(module)));
    Put(_modules, type, module);
    if (_started) {
        StartOne(module);
    }
    return module;
}

void ModuleContainer::GetModule(const std::type_info& info,
                                std::function<void(TaskEnding, IModule*)> handler) {
    const std::type_index type = info;
    if (IModule* m = Find(_modules, type)) {
        handler(TaskEnding::Done, m);
        return;
    }
    IModule* module = Find(_availableModules, type);
    if (module == nullptr) {
        handler(TaskEnding::Cancelled, nullptr);
        return;
    }
    for (const auto& [m, task] : _modulesInInitState) {
        if (m == module) {
            task->SubscribeDone([handler, module](TaskEnding e) {
                handler(e, TaskEndingExtensions::IsOk(e) ? module : nullptr);
            });
            return;
        }
    }
    TaskPtr init = module->GetInitializer(*this);
    if (!init) {
        CoreLogger::LogDebug(
            Log(), base::Format("unable to retrieve initializer for module {0} failed", NameOf(module)));
        Erase(_availableModules, type);
        Put(_failedModules, type, module);
        handler(TaskEnding::Cancelled, nullptr);
        return;
    }
    _modulesInInitState.emplace_back(module, init);
    init->Start(
        [this, type, module, handler](TaskEnding e) {
            std::erase_if(_modulesInInitState, [&](const auto& p) { return p.first == module; });
            Erase(_availableModules, type);
            if (TaskEndingExtensions::IsOk(e)) {
                CoreLogger::LogDebug(Log(),
                                     base::Format("successfully initialized module {0}", NameOf(module)));
                Put(_modules, type, module);
                handler(e, module);
                if (_started) {
                    StartOne(module);
                }
            } else {
                CoreLogger::LogDebug(Log(), base::Format("failed to initialize module {0}", NameOf(module)));
                Put(_failedModules, type, module);
                handler(e, nullptr);
            }
        },
        -1.0f);
}

void ModuleContainer::StartOne(IModule* module) {
    CoreLogger::LogDebug(Log(), base::Format("starting module {0}", NameOf(module)));
    try {
        module->StartModule();
    } catch (const std::exception& e) {
        CoreLogger::LogError(Log(), base::Format("failed to start module {0}:{1}", NameOf(module), e.what()));
    }
}

void ModuleContainer::Start() {
    if (_started) {
        CoreLogger::LogWarning(Log(), "Start called twice!");
        return;
    }
    const auto modules = _modules;
    for (const auto& [type, module] : modules) {
        StartOne(module);
    }
    _started = true;
}

void ModuleContainer::Stop() {
    if (!_started) {
        CoreLogger::LogWarning(Log(), "Stop called before Start!");
        return;
    }
    if (_stopped) {
        CoreLogger::LogWarning(Log(), "Stop called twice!");
        return;
    }
    for (const auto& [type, module] : _modules) {
        CoreLogger::LogDebug(Log(), base::Format("stopping and terminating module {0}", NameOf(module)));
        module->StopModule();
        module->Terminate();
    }
    _stopped = true;
}

std::vector<IModule*> ModuleContainer::Modules() const {
    std::vector<IModule*> out;
    for (const auto& e : _modules) {
        out.push_back(e.second);
    }
    return out;
}

} // namespace fw
