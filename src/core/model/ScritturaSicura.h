// Replacing a file without ever leaving it damaged: the new content goes to a temporary
// file in the same folder (a short name, created with the mode the file will have), is
// flushed to the disk with the folder, and only then renamed over the target. Whatever
// fails on the way (disk full, a size limit, a folder that cannot be written) leaves the
// earlier file as it was and removes the temporary one. A read-only target is refused;
// a symbolic link, even one whose file does not exist yet, is followed and its file
// written; the file keeps its mode, and its owner where the process may set it.
#pragma once

#include <cstddef>
#include <string>

namespace tef {

// Message of a target the user may not replace.
extern const char* const MsgSolaLettura;  // "File di sola lettura"

class ScritturaSicura {
public:
    ScritturaSicura() = default;
    ~ScritturaSicura();  // an unfinished write removes its temporary file
    ScritturaSicura(const ScritturaSicura&) = delete;
    ScritturaSicura& operator=(const ScritturaSicura&) = delete;

    // Checks the target and creates the temporary file. False, with Errore(), when the
    // target cannot be written (a folder, read-only, no such folder).
    bool Inizia(const std::string& percorso);
    // Appends bytes to the temporary file.
    bool Scrivi(const void* dati, std::size_t n);
    // Flushes the temporary file to the disk and renames it over the target; false (the
    // temporary file removed, the target untouched) when any step fails.
    bool Concludi();
    // Gives up: the temporary file is removed, the target untouched.
    void Annulla();

    // The temporary file, for a writer that opens files by name (after Inizia); it stays
    // open here, so that Concludi can flush what that writer wrote to it.
    const std::string& Temporaneo() const { return temporaneo_; }
    // The file that Concludi replaces: the target with its links followed.
    const std::string& Destinazione() const { return destinazione_; }
    // Why the last step failed, in Italian, naming the file as the caller gave it.
    const std::string& Errore() const { return errore_; }
    // A failure found by the caller (a writer that reported an incomplete file):
    // the write is abandoned with this message.
    bool Fallisci(const std::string& messaggio);

private:
    bool Errno(const std::string& cosa, int err);

    std::string percorso_;
    std::string destinazione_;
    std::string temporaneo_;
    int fd_ = -1;
    std::string errore_;
};

}  // namespace tef
