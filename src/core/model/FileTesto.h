// Whole text files in and out. Paths are UTF-8. A file is written through a temporary
// file beside it, renamed over the target only once every byte is on disk: a save that
// fails (disk full, folder not writable) never leaves a truncated file in place of the old.
#pragma once

#include <cstddef>
#include <string>

namespace tef {

// The largest file the program reads (projects, drawings, text sections, settings): a
// larger one, or a device that never ends, is refused before it fills the memory.
constexpr std::size_t MaxByteFile = std::size_t(128) << 20;  // 128 MiB

extern const char* const MsgFileNonEsistente;  // "File non esistente!"

// Reads the whole file; false when it cannot be read. With `errore`, why: "File non
// esistente!" for a missing file, otherwise a message naming the problem (a folder, no
// permission, larger than MaxByteFile).
bool LeggiFile(const std::string& percorso, std::string& contenuto, std::string* errore = nullptr);

// Writes `contenuto` to `percorso` through a temporary file renamed over it (see
// ScritturaSicura). On failure returns false, leaves any earlier file untouched and puts
// an Italian message in *errore.
bool ScriviFileSicuro(const std::string& percorso, const std::string& contenuto,
                      std::string* errore = nullptr);

}  // namespace tef
