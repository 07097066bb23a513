#include "model/ScritturaSicura.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tef {

const char* const MsgSolaLettura = "File di sola lettura";

namespace {

// The reason of a failed system call, as the user reads it.
std::string Motivo(int err) {
    switch (err) {
    case ENOSPC: return "disco pieno";
#ifdef EDQUOT
    case EDQUOT: return "spazio disco concesso esaurito";
#endif
    case EFBIG: return "file più grande del limite consentito";
    case EACCES:
    case EPERM: return "permesso negato";
    case EROFS: return "disco di sola lettura";
    case ENOENT:
    case ENOTDIR: return "cartella inesistente";
    case ENAMETOOLONG: return "nome troppo lungo";
    case ELOOP: return "troppi collegamenti simbolici";
    case EIO: return "errore del disco";
    case EISDIR: return "è una cartella";
    default: return "errore di sistema " + std::to_string(err);
    }
}

std::string Cartella(const std::string& p) {
    const std::size_t k = p.rfind('/');
    if (k == std::string::npos) return ".";
    if (k == 0) return "/";
    return p.substr(0, k);
}

// Follows a chain of symbolic links to the path of the file itself, which may not exist
// yet (a link left dangling names the file to create). False with errno ELOOP for a loop.
bool SeguiCollegamenti(std::string& p) {
    for (int passo = 0; passo < 40; ++passo) {
        struct stat st;
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::vector<char> buf(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        const ssize_t n = ::readlink(p.c_str(), buf.data(), buf.size());
        if (n < 0) return true;  // let the open say why
        if (static_cast<std::size_t>(n) >= buf.size()) {
            errno = ENAMETOOLONG;
            return false;
        }
        std::string dove(buf.data(), static_cast<std::size_t>(n));
        p = (!dove.empty() && dove[0] == '/') ? dove : Cartella(p) + "/" + dove;
    }
    errno = ELOOP;
    return false;
}

// Six letters and digits that differ from one call to the next and between processes.
std::string NomeCasuale() {
    static std::atomic<unsigned long long> contatore{0};
    unsigned long long k = static_cast<unsigned long long>(
                               std::chrono::steady_clock::now().time_since_epoch().count()) *
                               6364136223846793005ull +
                           static_cast<unsigned long long>(::getpid()) * 1442695040888963407ull +
                           (contatore.fetch_add(1) + 1) * 0x9E3779B97F4A7C15ull;
    k ^= k >> 29;
    static const char cifre[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string s;
    for (int i = 0; i < 6; ++i) {
        s += cifre[k % 36];
        k /= 36;
    }
    return s;
}

// A write beyond the process's file-size limit must fail with EFBIG, not kill the program.
void IgnoraLimiteDimensione() {
    static const bool fatto = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)fatto;
}

}  // namespace

ScritturaSicura::~ScritturaSicura() { Annulla(); }

bool ScritturaSicura::Errno(const std::string& cosa, int err) {
    return Fallisci(cosa + " " + percorso_ + " (" + Motivo(err) +
                    "): il file precedente è rimasto invariato.");
}

bool ScritturaSicura::Fallisci(const std::string& messaggio) {
    Annulla();
    errore_ = messaggio;
    return false;
}

void ScritturaSicura::Annulla() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporaneo_.empty()) ::unlink(temporaneo_.c_str());
    temporaneo_.clear();
}

bool ScritturaSicura::Inizia(const std::string& percorso) {
    Annulla();
    IgnoraLimiteDimensione();
    percorso_ = percorso;
    errore_.clear();
    if (percorso.empty()) return Fallisci("Nome del file vuoto: salvataggio non eseguito.");
    destinazione_ = percorso;
    if (!SeguiCollegamenti(destinazione_)) return Errno("Impossibile scrivere il file", errno);

    mode_t modo = 0666;
    bool esiste = false;
    struct stat st;
    if (::stat(destinazione_.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return Fallisci("Impossibile salvare: " + percorso + " è una cartella.");
        if (!S_ISREG(st.st_mode))
            return Fallisci("Impossibile salvare: " + percorso + " non è un file ordinario.");
        // Write permission of the file itself: the rename would replace it even when the
        // folder alone is writable. Bits are looked at too, since the superuser passes
        // every access check.
        if ((st.st_mode & 0222) == 0 || ::access(destinazione_.c_str(), W_OK) != 0)
            return Fallisci(std::string(MsgSolaLettura) + ": " + percorso +
                            "\nIl file non è stato sostituito.");
        modo = st.st_mode & 07777;
        esiste = true;
    } else if (errno != ENOENT) {
        return Errno("Impossibile scrivere il file", errno);
    }

    // A short name, so that a target whose own name is as long as the system allows can
    // still be written; created exclusively, with the final mode from the start.
    const std::string cartella = Cartella(destinazione_);
    for (int tentativo = 0; tentativo < 100; ++tentativo) {
        std::string nome = cartella + "/.tef" + NomeCasuale() + ".tmp";
        fd_ = ::open(nome.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                     static_cast<mode_t>(modo & 0777));
        if (fd_ >= 0) {
            temporaneo_ = nome;
            break;
        }
        if (errno != EEXIST) return Errno("Impossibile creare il file", errno);
    }
    if (fd_ < 0) return Errno("Impossibile creare il file", EEXIST);
    if (esiste) {
        // The owner where the process may set it (the superuser; a group the user is in),
        // then the exact mode, which the process's umask may have cut and a change of
        // owner may have cleared.
        if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
            ::fchown(fd_, st.st_uid, st.st_gid) != 0) {
            if (::fchown(fd_, static_cast<uid_t>(-1), st.st_gid) != 0) {
                // the new file stays the user's own
            }
        }
        if (::fchmod(fd_, modo) != 0) {
            // the mode the file was created with stays
        }
    }
    return true;
}

bool ScritturaSicura::Scrivi(const void* dati, std::size_t n) {
    if (fd_ < 0) return false;
    const char* p = static_cast<const char*>(dati);
    while (n > 0) {
        const ssize_t k = ::write(fd_, p, n);
        if (k < 0) {
            if (errno == EINTR) continue;
            return Errno("Errore di scrittura del file", errno);
        }
        p += k;
        n -= static_cast<std::size_t>(k);
    }
    return true;
}

bool ScritturaSicura::Concludi() {
    if (temporaneo_.empty() || fd_ < 0) return false;
    if (::fsync(fd_) != 0) return Errno("Errore di scrittura del file", errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return Errno("Errore di scrittura del file", errno);
    if (::rename(temporaneo_.c_str(), destinazione_.c_str()) != 0)
        return Errno("Impossibile sostituire il file", errno);
    temporaneo_.clear();
    // The rename itself is on the disk only once the folder is.
    const int dir = ::open(Cartella(destinazione_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace tef
