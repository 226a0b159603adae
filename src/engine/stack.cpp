#include "engine/stack.h"

#include <pthread.h>

#include <algorithm>
#include <exception>

namespace engine::detail {

namespace {

// Set on a thread that already has the engine's stack: the engine runs
// there directly instead of starting a thread for every Parse and Execute.
thread_local bool onOwnStack = false;

struct Job {
    const std::function<void()>* fn;
    std::exception_ptr error;
};

void* runJob(void* arg) {
    auto* job = static_cast<Job*>(arg);
    onOwnStack = true;
    try {
        (*job->fn)();
    } catch (...) {
        job->error = std::current_exception();
    }
    return nullptr;
}

}  // namespace

void onEngineStack(const std::function<void()>& fn) {
    if (onOwnStack) {
        fn();
        return;
    }
    Job job{&fn, nullptr};
    pthread_attr_t attr;
    pthread_t thread;
    bool started = pthread_attr_init(&attr) == 0;
    if (started) {
        started = pthread_attr_setstacksize(&attr, kStackBytes) == 0 &&
                  pthread_create(&thread, &attr, runJob, &job) == 0;
        pthread_attr_destroy(&attr);
    }
    if (!started) {
        fn();  // the budget below then guards the caller's own stack
        return;
    }
    pthread_join(thread, nullptr);
    if (job.error) std::rethrow_exception(job.error);
}

StackBudget::StackBudget() : base_(reinterpret_cast<uintptr_t>(__builtin_frame_address(0))), limit_(size_t{1} << 20) {
    // The stack left below this frame, less a margin for the frames that
    // run between two checks and for the error path.
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) != 0) return;
    void* low = nullptr;
    size_t size = 0;
    if (pthread_attr_getstack(&attr, &low, &size) == 0 && low != nullptr) {
        uintptr_t bottom = reinterpret_cast<uintptr_t>(low);
        size_t left = base_ > bottom ? base_ - bottom : 0;
        size_t margin = std::max(left / 8, size_t{256} << 10);
        limit_ = left > margin ? left - margin : 0;
    }
    pthread_attr_destroy(&attr);
}

}  // namespace engine::detail
