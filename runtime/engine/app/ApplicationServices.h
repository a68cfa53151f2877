#pragma once
// Ties the process-wide application services to an engine, for the program and the test fixture
// to call once after creating it:
// - resource requests (Resources::LoadAsync) complete at the start of every frame;
// - Application::Quit quits the current engine (OnApplicationQuit, then Run ends);
// - the stored preferences are written when the engine quits;
// - Application::targetFrameRate paces the engine's Run;
// - Application::isPlaying is true.

namespace engine {

class Engine;

void BindApplicationServices(Engine& engine);

} // namespace engine
