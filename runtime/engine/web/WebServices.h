#pragma once
// Gives an engine its web-request worker: results land on that engine's main-thread queue, and the
// worker stops (aborting transfers in flight) when the engine's services are destroyed.

namespace engine {

class Engine;

void BindWebServices(Engine& engine);

} // namespace engine
