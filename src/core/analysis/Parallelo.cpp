#include "analysis/Parallelo.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace tef {

namespace {

// True on a pool thread and on a caller while its loop runs: a loop started there runs
// on that thread alone.
thread_local bool NelPool = false;

// Worker threads started on first use and kept until the program ends; one loop at a time.
class Pool {
public:
    ~Pool() {
        {
            std::lock_guard<std::mutex> g(m_);
            fine_ = true;
        }
        sveglia_.notify_all();
        for (std::thread& t : fili_) t.join();
    }

    void Esegui(int n, int fili, const std::function<void(int)>& f) {
        std::unique_lock<std::mutex> turno;
        if (!NelPool) turno = std::unique_lock<std::mutex>(occupato_, std::try_to_lock);
        if (!turno.owns_lock() || !Avvia()) {
            for (int i = 0; i < n; ++i) f(i);
            return;
        }
        struct Segna {
            Segna() { NelPool = true; }
            ~Segna() { NelPool = false; }
        } segna;
        {
            std::lock_guard<std::mutex> g(m_);
            lavoro_ = &f;
            n_ = n;
            prossimo_ = 0;
            posti_ = std::min(fili - 1, static_cast<int>(fili_.size()));
            errore_ = nullptr;
            ++generazione_;
        }
        sveglia_.notify_all();
        Lavora(f, n);
        std::unique_lock<std::mutex> l(m_);
        posti_ = 0;  // a thread that wakes late does not join a finished loop
        finito_.wait(l, [&] { return attivi_ == 0; });
        lavoro_ = nullptr;
        std::exception_ptr e = errore_;
        errore_ = nullptr;
        l.unlock();
        if (e) std::rethrow_exception(e);
    }

private:
    bool Avvia() {
        if (!fili_.empty()) return true;
        unsigned c = std::thread::hardware_concurrency();
        const int altri = c > 1 ? static_cast<int>(c) - 1 : 1;
        try {
            for (int k = 0; k < altri; ++k) fili_.emplace_back([this] { Attendi(); });
        } catch (const std::system_error&) {
            // fewer threads than asked: the ones running share the work
        }
        return !fili_.empty();
    }

    void Lavora(const std::function<void(int)>& f, int n) {
        for (;;) {
            const int i = prossimo_.fetch_add(1);
            if (i >= n) return;
            try {
                f(i);
            } catch (...) {
                std::lock_guard<std::mutex> g(m_);
                if (!errore_) errore_ = std::current_exception();
            }
        }
    }

    void Attendi() {
        NelPool = true;
        unsigned visto = 0;
        std::unique_lock<std::mutex> l(m_);
        for (;;) {
            sveglia_.wait(l, [&] { return fine_ || generazione_ != visto; });
            if (fine_) return;
            visto = generazione_;
            if (posti_ <= 0) continue;
            --posti_;
            ++attivi_;
            const std::function<void(int)>* f = lavoro_;
            const int n = n_;
            l.unlock();
            Lavora(*f, n);
            l.lock();
            if (--attivi_ == 0) finito_.notify_all();
        }
    }

    std::mutex occupato_;  // held by the caller of the running loop
    std::mutex m_;
    std::condition_variable sveglia_, finito_;
    std::vector<std::thread> fili_;
    const std::function<void(int)>* lavoro_ = nullptr;
    int n_ = 0;
    std::atomic<int> prossimo_{0};
    int posti_ = 0;   // pool threads that may still join the running loop
    int attivi_ = 0;  // pool threads inside it
    unsigned generazione_ = 0;
    std::exception_ptr errore_;
    bool fine_ = false;
};

}  // namespace

void PerOgniIndiceNelPool(int n, int fili, const std::function<void(int)>& f) {
    static Pool pool;
    pool.Esegui(n, fili, f);
}

}  // namespace tef
