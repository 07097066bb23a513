// Independent pieces of a computation (directions of a domain, slices of the 3D domain)
// spread over the worker threads of one pool that lives for the whole run. Each index is
// computed by the same code whichever thread takes it, so the numbers are those of the
// serial loop.
#pragma once

#include <functional>
#include <utility>

namespace tef {

// Runs f(i) once for every i in [0, n) on at most `fili` threads, the caller's included,
// taking the others from the pool. The loop runs on the caller alone when fili <= 1, when
// it is already a pool thread, when another computation holds the pool, or when no thread
// can be started. An exception thrown by f is rethrown here after every thread has
// finished with the loop.
void PerOgniIndiceNelPool(int n, int fili, const std::function<void(int)>& f);

template <class F>
void PerOgniIndice(int n, int fili, F&& f) {
    if (fili > n) fili = n;
    if (fili <= 1) {
        for (int i = 0; i < n; ++i) f(i);
        return;
    }
    PerOgniIndiceNelPool(n, fili, std::function<void(int)>(std::ref(f)));
}

}  // namespace tef
