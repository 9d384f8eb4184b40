#pragma once

// Routines: sequences with waits, written as coroutines and owned by a component.
//
//     Routine Board::CountDown(int from) {
//         for (int digit = from; digit > 0; --digit) co_await RealSeconds(1);
//         co_await FadeOut();  // another routine, run to its end
//     }
//
// A routine takes its arguments by value and is never a capturing lambda: both would dangle after its
// first wait. Name a value before passing it in a `co_await` expression when it is a lambda or a braced
// aggregate that owns memory: g++ 12 destroys such temporaries twice.

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace fivelane {

/// What a routine is waiting for. Made by the functions at the end of this file.
struct Wait {
    enum class Kind { Frame, GameTime, RealTime, FixedStep, EndOfFrame, Condition };

    explicit Wait(Kind kind = Kind::Frame, double until = 0, std::function<bool()> condition = {})
        : kind(kind), until(until), condition(std::move(condition)) {}

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        *routine.promise().position = {routine, *this};
    }
    void await_resume() const {}

    Kind kind;
    double until;
    std::function<bool()> condition;
};

/// Where a started routine goes on: in the innermost routine it is waiting in.
struct RoutinePosition {
    std::coroutine_handle<> resumeAt;
    Wait wait;
};

/// Does nothing until it is given to `Component::StartRoutine` or awaited by another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle ended) const noexcept { return ended.promise().caller; }
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutinePosition* position = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return !handle; }
    std::coroutine_handle<> await_suspend(Handle caller) const {
        handle.promise().position = caller.promise().position;
        handle.promise().caller = caller;
        return handle;
    }
    void await_resume() const {
        if (handle && handle.promise().error) std::rethrow_exception(handle.promise().error);
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

Wait NextFrame();
/// Game time. Like every wait but `Until`, it lasts at least into the next frame.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
Wait NextFixedStep();
/// After this frame is drawn, before destruction.
Wait EndOfFrame();

/// Goes straight on when `condition` holds; otherwise asks it once a frame.
template <class Condition>
Wait Until(Condition condition) {
    static_assert(std::is_trivially_copyable_v<Condition>, "capture by reference: the routine's locals last");
    return Wait(Wait::Kind::Condition, 0, condition);
}

}  // namespace fivelane
