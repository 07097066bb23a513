#include "analysis/Avanzamento.h"

namespace tef {

void Avanzamento::Previsti(long n) {
    if (n > 0) previsti_.fetch_add(n);
}

void Avanzamento::Fatti(long n) {
    if (n <= 0) return;
    const long fatti = fatti_.fetch_add(n) + n;
    const long previsti = previsti_.load();
    if (previsti <= 0) return;
    const long p = fatti >= previsti ? 100 : fatti * 100 / previsti;
    Aggiorna(static_cast<int>(p));
}

void Avanzamento::Concluso() { Aggiorna(100); }

void Avanzamento::Aggiorna(int p) {
    int attuale = percento_.load();
    while (p > attuale && !percento_.compare_exchange_weak(attuale, p)) {}
    if (p <= attuale || !notifica_) return;
    std::lock_guard<std::mutex> g(notifiche_);
    // A later call may already have told a larger value.
    if (percento_.load() == p) notifica_(p);
}

}  // namespace tef
