#pragma once

#include <functional>

/// How other threads hand their results to the frame loop.
namespace engine::main_thread {

/// Queues a task for the next frame. Safe to call from any thread.
void post(std::function<void()> task);

/// Runs the tasks queued so far. The frame loop calls this at the start of every frame.
void runPosted();

}  // namespace engine::main_thread
