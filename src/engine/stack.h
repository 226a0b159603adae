// Limits on nesting, so that deeply nested or recursive templates end in an
// error instead of exhausting the stack. The limits count levels, so a text
// that is too deep fails with the same message in every build; parsing and
// execution run on a thread of the engine's own whose stack holds the
// deepest nesting the limits allow, whatever the caller's stack is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine::detail {

// Nested actions, control structures and parentheses in one text.
constexpr int kMaxParseNesting = 1000;
// Levels of statements, pipelines and template calls while executing.
constexpr int kMaxExecNesting = 20000;

// The stack of the engine's thread. Sanitizers make frames several times
// larger, so the size is chosen for them; the pages are only reserved.
constexpr size_t kStackBytes = size_t{512} << 20;

// Runs `fn` on a thread with a kStackBytes stack and waits for it; an
// exception `fn` throws is thrown again here. Falls back to the calling
// thread when no thread can be made. Called again within `fn`, it runs the
// inner function directly on that thread.
void onEngineStack(const std::function<void()>& fn);

// A level of nesting, counted while it is in scope.
class Level {
public:
    explicit Level(int& depth) : depth_(depth) { ++depth_; }
    ~Level() { --depth_; }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

private:
    int& depth_;
};

// The last line of defence should a level use more stack than foreseen, or
// the engine run on the caller's stack: the stack used below the frame that
// made the budget.
class StackBudget {
public:
    StackBudget();
    bool exceeded() const {
        uintptr_t now = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
        return (now < base_ ? base_ - now : now - base_) > limit_;
    }

private:
    uintptr_t base_;
    size_t limit_;
};

}  // namespace engine::detail
