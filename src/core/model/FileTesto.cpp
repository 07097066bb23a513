/*
 * Reads a whole file into a string under a size limit, and writes a file through ScritturaSicura;
 * failures are reported as Italian messages through an optional error string. LeggiFile uses POSIX
 * calls, so it can tell missing files, denied access, directories and oversized files apart.
 * contenuto is left unchanged unless the read succeeds.
 */
#include "model/FileTesto.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/ScritturaSicura.h"

namespace tef {

const char* const MsgFileNonEsistente = "File non esistente!";

namespace {

bool Fallita(std::string* errore, const std::string& msg) {
    if (errore) *errore = msg;
    return false;
}

// Whole mebibytes, rounded down: 3·2^20 + 5 bytes gives "3 MB".
std::string Mega(std::size_t byte) { return std::to_string(byte >> 20) + " MB"; }

}  // namespace

bool LeggiFile(const std::string& percorso, std::string& contenuto, std::string* errore) {
    if (percorso.empty()) return Fallita(errore, MsgFileNonEsistente);
    // O_NONBLOCK lets the open of a FIFO with no writer return at once instead of waiting; the
    // flag is cleared again before reading.
    const int fd = ::open(percorso.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR) return Fallita(errore, MsgFileNonEsistente);
        if (err == EACCES || err == EPERM)
            return Fallita(errore, "File non leggibile (permesso negato): " + percorso);
        return Fallita(errore, "File non leggibile: " + percorso);
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return Fallita(errore, percorso + " è una cartella, non un file");
    }
    // Only a regular file reports a usable size up front; other kinds are bounded by the running
    // total in the loop.
    if (S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) > MaxByteFile) {
        ::close(fd);
        return Fallita(errore,
                       "File troppo grande (più di " + Mega(MaxByteFile) + "): " + percorso);
    }
    // A pipe or device is read in blocking mode, up to the same limit.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::string testo;
    if (S_ISREG(st.st_mode)) testo.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            if (err == EISDIR) return Fallita(errore, percorso + " è una cartella, non un file");
            return Fallita(errore, "Errore di lettura del file " + percorso);
        }
        if (n == 0) break;
        // Checked before appending, so the string never grows past MaxByteFile.
        if (testo.size() + static_cast<std::size_t>(n) > MaxByteFile) {
            ::close(fd);
            return Fallita(errore,
                           "File troppo grande (più di " + Mega(MaxByteFile) + "): " + percorso);
        }
        testo.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    contenuto.swap(testo);
    return true;
}

bool ScriviFileSicuro(const std::string& percorso, const std::string& contenuto,
                      std::string* errore) {
    ScritturaSicura w;
    // Stops at the first step that fails; whichever step it is, the message comes from w.Errore().
    if (w.Inizia(percorso) && w.Scrivi(contenuto.data(), contenuto.size()) && w.Concludi())
        return true;
    return Fallita(errore, w.Errore());
}

}  // namespace tef
