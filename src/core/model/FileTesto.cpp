#include "model/FileTesto.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace tef {

static fs::path Percorso(const std::string& utf8) {
    // u8path keeps non-ASCII names right on every platform.
    return fs::u8path(utf8);
}

bool LeggiFile(const std::string& percorso, std::string& contenuto) {
    std::error_code ec;
    fs::path p = Percorso(percorso);
    if (percorso.empty() || fs::is_directory(p, ec)) return false;
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::string testo((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    contenuto.swap(testo);
    return true;
}

// ".tmp" and eight hex digits that differ from one call to the next.
static std::string SuffissoTemporaneo() {
    static std::atomic<unsigned> contatore{0};
    auto t = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    unsigned long long k = (t * 2654435761ull) ^ (contatore.fetch_add(1) * 40503ull);
    static const char cifre[] = "0123456789abcdef";
    std::string suffisso;
    for (int i = 0; i < 8; ++i) suffisso += cifre[(k >> (4 * i)) & 0xF];
    return ".tmp" + suffisso;
}

bool ScriviFileSicuro(const std::string& percorso, const std::string& contenuto,
                      std::string* errore) {
    auto fallisci = [&](const std::string& msg) {
        if (errore) *errore = msg;
        return false;
    };
    if (percorso.empty()) return fallisci("Nome del file vuoto: salvataggio non eseguito.");
    std::error_code ec;
    fs::path destinazione = Percorso(percorso);
    if (fs::is_directory(destinazione, ec))
        return fallisci("Impossibile salvare: " + percorso + " è una cartella.");
    // A link is followed, so that the file it names is replaced and the link stays.
    if (fs::is_symlink(fs::symlink_status(destinazione, ec))) {
        std::error_code ec2;
        fs::path reale = fs::weakly_canonical(destinazione, ec2);
        if (!ec2) destinazione = reale;
    }
    const bool esisteva = fs::exists(destinazione, ec);

    fs::path temporaneo;
    for (int tentativo = 0; tentativo < 8; ++tentativo) {
        temporaneo = destinazione;
        temporaneo += SuffissoTemporaneo();
        if (!fs::exists(temporaneo, ec)) break;
    }
    {
        std::ofstream out(temporaneo, std::ios::binary | std::ios::trunc);
        if (!out)
            return fallisci("Impossibile creare il file " + percorso +
                            ": cartella inesistente o non scrivibile.");
        out.write(contenuto.data(), static_cast<std::streamsize>(contenuto.size()));
        out.close();
        if (!out) {
            fs::remove(temporaneo, ec);
            return fallisci("Errore di scrittura del file " + percorso +
                            " (disco pieno?): il file precedente è rimasto invariato.");
        }
    }
    if (esisteva) {
        // The new file keeps the permissions of the one it replaces.
        std::error_code ec2;
        fs::perms permessi = fs::status(destinazione, ec2).permissions();
        if (!ec2) fs::permissions(temporaneo, permessi, ec2);
    }
    fs::rename(temporaneo, destinazione, ec);
    if (ec) {
        std::error_code ec2;
        fs::remove(temporaneo, ec2);
        return fallisci("Impossibile sostituire il file " + percorso +
                        ": il file precedente è rimasto invariato.");
    }
    return true;
}

}  // namespace tef
