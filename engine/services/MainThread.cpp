#include "engine/services/MainThread.h"

#include <mutex>
#include <vector>

namespace engine::main_thread {

namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

// Never destroyed: a worker may still post while the process exits.
Queue& queue() {
    static Queue& instance = *new Queue;
    return instance;
}

}  // namespace

void post(std::function<void()> task) {
    const std::lock_guard lock(queue().mutex);
    queue().tasks.push_back(std::move(task));
}

void runPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(queue().mutex);
        due.swap(queue().tasks);
    }
    for (const auto& task : due) task();
}

}  // namespace engine::main_thread
