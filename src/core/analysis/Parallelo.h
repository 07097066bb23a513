// Independent pieces of a computation (directions of a domain, slices of the 3D domain)
// spread over a few threads. Each index is computed by the same code whichever thread
// takes it, so the numbers are those of the serial loop.
#pragma once

#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace tef {

// Runs f(i) once for every i in [0, n) on at most `fili` threads, the caller's included.
// When no thread can be started the loop runs on the caller alone. An exception thrown
// by f is rethrown here after every thread has finished.
template <class F>
void PerOgniIndice(int n, int fili, F&& f) {
    if (fili > n) fili = n;
    if (fili <= 1) {
        for (int i = 0; i < n; ++i) f(i);
        return;
    }
    std::atomic<int> prossimo{0};
    std::exception_ptr errore;
    std::mutex m;
    auto lavora = [&] {
        for (;;) {
            int i = prossimo.fetch_add(1);
            if (i >= n) return;
            try {
                f(i);
            } catch (...) {
                std::lock_guard<std::mutex> g(m);
                if (!errore) errore = std::current_exception();
            }
        }
    };
    std::vector<std::thread> altri;
    try {
        altri.reserve(fili - 1);
        for (int k = 1; k < fili; ++k) altri.emplace_back(lavora);
    } catch (const std::exception&) {
        // fewer threads than asked: the ones running and the caller share the work
    }
    lavora();
    for (std::thread& t : altri) t.join();
    if (errore) std::rethrow_exception(errore);
}

}  // namespace tef
