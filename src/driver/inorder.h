// Work on many items side by side, handed over in their order: a run of
// many definition files prepares them on every core and writes them one by
// one, exactly as one thread would.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace driver {

// What a worker makes of an item, opaque to the runner.
struct Made {
    virtual ~Made() = default;
    // True when no item after this one may be taken (a fatal error): the
    // workers stop starting new items once they see it.
    virtual bool last() const = 0;
};

struct InOrder {
    std::size_t count = 0;    // items 0 .. count-1
    unsigned workers = 1;     // threads that make items
    std::size_t window = 2;   // items made but not yet taken, at most (memory stays bounded)
    // Runs on a worker thread (on the engine's stack); `worker` tells the
    // threads apart, for state each keeps of its own.
    std::function<std::unique_ptr<Made>(std::size_t item, unsigned worker)> make;
    // Runs on the calling thread for items 0, 1, ... in turn; false ends the run.
    std::function<bool(std::size_t item, Made& made)> take;
};

// Runs `work` and returns when the last item is taken or `take` refused one.
// An exception a worker threw is thrown again here, when its item's turn comes.
void RunInOrder(const InOrder& work);

}  // namespace driver
