// The seam between the run loop and input handling; only platform code includes it.
#pragma once

union SDL_Event;

namespace platform::input {

// Opens game controllers and sensors; the run loop calls it once after SDL has started.
void Start();
// Every SDL event the run loop pumps that is input (keys, pointer, touch, controllers, sensors,
// focus, quit, text) passes through here and becomes a queued input event.
void OnSdlEvent(const SDL_Event& event);
// Scripted events due at this tick join the queue, after the pumped ones.
void BeginTick(long long tick);
// Hands every queued event to the game's handler, in order, then empties the queue.
void DispatchPending();
void Stop();

}  // namespace platform::input
