#pragma once

#include <tuple>
#include <utility>

/// Puts globals back as they were when it was made, whatever the test did to them in between. A fixture holds one for
/// the globals that its tests change, so that the next test in the same process finds them as the program left them.
///
///     const Restoring player{Me::userId, Me::exp};  // In a fixture: Restoring<int64_t, int>.
template <class... T>
class Restoring {
public:
    explicit Restoring(T&... globals) : globals_(globals...), saved_(globals...) {}
    ~Restoring() { globals_ = std::move(saved_); }

    Restoring(const Restoring&) = delete;
    Restoring& operator=(const Restoring&) = delete;

private:
    std::tuple<T&...> globals_;
    std::tuple<T...> saved_;
};

template <class... T>
Restoring(T&...) -> Restoring<T...>;
