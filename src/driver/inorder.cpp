/*
 * Workers claim item numbers in increasing order under one mutex and make each item. They store
 * the result, or the exception thrown, in that item's Slot. The calling thread waits on the slots
 * in order and hands each to take. Claims stay fewer than window items ahead of the next item to
 * be taken. stopped_ ends claiming, and the Joiner sets it and joins every thread whenever run
 * returns.
 */
#include "driver/inorder.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/engine.h"

namespace driver {

namespace {

// One per item; ready is set under the mutex once made or error is stored, and the slot is emptied
// when taken.
struct Slot {
    std::unique_ptr<Made> made;
    std::exception_ptr error;
    bool ready = false;
};

class Runner {
public:
    explicit Runner(const InOrder& work) : work_(work), slots_(work.count) {}

    void run() {
        std::vector<std::thread> threads;
        threads.reserve(work_.workers);
        // Joined on every way out, an exception from `take` included.
        struct Joiner {
            Runner& r;
            std::vector<std::thread>& threads;
            ~Joiner() {
                r.stop();
                for (std::thread& t : threads) t.join();
            }
        } joiner{*this, threads};
        for (unsigned w = 0; w < work_.workers; ++w)
            threads.emplace_back([this, w] { engine::OnEngineStack([this, w] { serve(w); }); });

        for (std::size_t i = 0; i < work_.count; ++i) {
            Slot slot;
            {
                std::unique_lock lock(mutex_);
                // Only slot i is awaited; later items may already be ready and simply wait their
                // turn.
                taken_.wait(lock, [&] { return slots_[i].ready; });
                slot = std::move(slots_[i]);
                slots_[i] = Slot{};
                // Advancing nextTake_ opens room in the window: with window 2, taking item 0 lets
                // workers claim up to item 2 (2 < 1 + 2).
                nextTake_ = i + 1;
            }
            wanted_.notify_all();
            if (slot.error) std::rethrow_exception(slot.error);
            // Returning here runs the Joiner: items already being made are finished but never
            // taken.
            if (!work_.take(i, *slot.made)) return;
        }
    }

private:
    void stop() {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        wanted_.notify_all();
    }

    void serve(unsigned worker) {
        for (;;) {
            std::size_t item;
            {
                std::unique_lock lock(mutex_);
                wanted_.wait(lock, [&] {
                    // Reaching count also wakes a worker, so it can return instead of waiting
                    // forever.
                    return stopped_ || nextClaim_ >= work_.count || nextClaim_ < nextTake_ + work_.window;
                });
                if (stopped_ || nextClaim_ >= work_.count) return;
                item = nextClaim_++;
            }
            Slot slot;
            try {
                slot.made = work_.make(item, worker);
            } catch (...) {
                slot.error = std::current_exception();
            }
            // A thrown exception counts as last, so no item after a failed one is claimed.
            const bool last = slot.error || slot.made->last();
            {
                std::lock_guard lock(mutex_);
                slot.ready = true;
                slots_[item] = std::move(slot);
                // Items before this one are all claimed already; none after it is needed.
                if (last) stopped_ = true;
            }
            taken_.notify_all();
            // Wakes workers blocked on the window so they see stopped_ and return.
            if (last) wanted_.notify_all();
        }
    }

    const InOrder& work_;
    std::mutex mutex_;
    std::condition_variable wanted_;  // workers wait for room in the window
    std::condition_variable taken_;   // the caller waits for the next item
    std::vector<Slot> slots_;
    std::size_t nextClaim_ = 0;
    std::size_t nextTake_ = 0;
    bool stopped_ = false;
};

}  // namespace

void RunInOrder(const InOrder& work) {
    // With no items, no thread is started.
    if (work.count == 0) return;
    Runner(work).run();
}

}  // namespace driver
