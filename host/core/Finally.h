#pragma once

#include <exception>
#include <utility>

namespace host {

/// Runs `release` for a scope that is ending. Called from a destructor: an exception from `release`
/// propagates, unless the scope is already being left through one (`uncaughtAtStart` is
/// std::uncaught_exceptions() as the scope began); then that first error goes on, since two cannot
/// travel together, and the second is dropped.
template <class F> void releaseScope(int uncaughtAtStart, F&& release) noexcept(false) {
    if (std::uncaught_exceptions() > uncaughtAtStart) {
        try {
            release();
        } catch (...) {
        }
        return;
    }
    release();
}

/// Runs a function when the scope ends, also when the scope is left through an exception; the try
/// ... finally of the host's language.
template <class F> class TFinally {
public:
    explicit TFinally(F release)
        : FRelease(std::move(release)) {}
    ~TFinally() noexcept(false) { releaseScope(FUncaught, FRelease); }
    TFinally(const TFinally&) = delete;
    TFinally& operator=(const TFinally&) = delete;

private:
    F FRelease;
    int FUncaught = std::uncaught_exceptions();
};

} // namespace host
