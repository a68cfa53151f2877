#pragma once
// Ties the process-wide engine services of this folder's neighbours to an engine, for the program
// and the test fixture to call once after creating it:
// - resource requests (Resources::LoadAsync) complete at the start of every frame;
// - the stored preferences changed since the last save are written when the engine quits.
// (The engine itself follows Application's frame rate, quit request and focus.)

namespace engine {

class Engine;

void BindApplicationServices(Engine& engine);

} // namespace engine
