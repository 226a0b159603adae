// A bound on recursion measured in stack bytes, so that deeply nested
// templates and expressions end in an error instead of exhausting the stack.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::detail {

class StackBudget {
public:
    // Stack that parsing or running one template may use below the frame
    // that creates the budget.
    static constexpr size_t kBytes = size_t{4} << 20;

    StackBudget() : base_(here()) {}
    bool exceeded() const {
        uintptr_t now = here();
        uintptr_t used = now < base_ ? base_ - now : now - base_;
        return used > kBytes;
    }

private:
    // The address of a local of a frame that is not inlined away.
    [[gnu::noinline]] static uintptr_t here() {
        volatile char marker = 0;
        return reinterpret_cast<uintptr_t>(&marker);
    }
    uintptr_t base_;
};

}  // namespace engine::detail
