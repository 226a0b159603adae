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

namespace {

// The lowest address and size of this thread's stack, looked up once per
// thread: the lookup costs system calls, and a budget is made per run.
struct StackBounds {
    uintptr_t low = 0;
    size_t size = 0;
};

const StackBounds& threadStack() {
    thread_local const StackBounds bounds = [] {
        StackBounds b;
        pthread_attr_t attr;
        if (pthread_getattr_np(pthread_self(), &attr) != 0) return b;
        void* low = nullptr;
        size_t size = 0;
        if (pthread_attr_getstack(&attr, &low, &size) == 0 && low != nullptr) {
            b.low = reinterpret_cast<uintptr_t>(low);
            b.size = size;
        }
        pthread_attr_destroy(&attr);
        return b;
    }();
    return bounds;
}

}  // namespace

StackBudget::StackBudget() : base_(reinterpret_cast<uintptr_t>(__builtin_frame_address(0))), limit_(size_t{1} << 20) {
    // The stack left below this frame, less a margin for the frames that
    // run between two checks and for the error path.
    const StackBounds& stack = threadStack();
    if (stack.low == 0) return;
    size_t left = base_ > stack.low ? base_ - stack.low : 0;
    size_t margin = std::max(left / 8, size_t{256} << 10);
    limit_ = left > margin ? left - margin : 0;
}

}  // namespace engine::detail
