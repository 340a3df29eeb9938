#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// splitmix64: the same numbers on every machine and library, so that the
// same seed always gives the same shop.
struct Random {
    uint64_t state;
    uint64_t next()
    {
        uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int below(int n) { return n <= 0 ? 0 : int(next() % uint64_t(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T, size_t N> const T& pick(const T (&a)[N]) { return a[below(int(N))]; }
    template <class T> const T& pick(const std::vector<T>& a) { return a[size_t(below(int(a.size())))]; }
};
