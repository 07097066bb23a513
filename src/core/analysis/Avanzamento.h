// Progress and cancellation of a long computation (a summary, the 3D domain, the
// moment–curvature levels, a report). The caller hands the same record to the engine, which
// announces its work in units (one neutral-axis search, one serviceability combination),
// counts them as they finish and looks at the cancel flag between them. Any thread may
// cancel and read the progress while the computation runs.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <utility>

namespace tef {

class Avanzamento {
public:
    // Called with the percentage (0 … 100) each time it grows, from the thread that did the
    // work, never two calls at once.
    using Notifica = std::function<void(int percento)>;

    Avanzamento() = default;
    explicit Avanzamento(Notifica n) : notifica_(std::move(n)) {}
    Avanzamento(const Avanzamento&) = delete;
    Avanzamento& operator=(const Avanzamento&) = delete;

    // Asks the computation to stop at its next check; its results are then to be dropped.
    void Annulla() { annullato_.store(true); }
    bool Annullato() const { return annullato_.load(); }

    // `n` more units of work to come.
    void Previsti(long n);
    // `n` units finished.
    void Fatti(long n = 1);
    // Finished units over announced ones, in whole percent; never decreasing, 100 when all
    // the work announced is done (and when none was announced but the work is declared
    // finished with Concluso).
    int Percento() const { return percento_.load(); }
    // The whole computation has run to its end: the percentage becomes 100.
    void Concluso();

private:
    void Aggiorna(int p);

    std::atomic<bool> annullato_{false};
    std::atomic<long> previsti_{0}, fatti_{0};
    std::atomic<int> percento_{0};
    std::mutex notifiche_;
    Notifica notifica_;
};

// True when `a` is given and cancelled: the form the engine's loops test.
inline bool Annullato(const Avanzamento* a) { return a && a->Annullato(); }

}  // namespace tef
