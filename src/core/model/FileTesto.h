// Whole text files in and out. Paths are UTF-8. A file is written through a temporary
// file beside it, renamed over the target only once every byte is on disk: a save that
// fails (disk full, folder not writable) never leaves a truncated file in place of the old.
#pragma once

#include <string>

namespace tef {

// Reads the whole file; false when it cannot be opened or read (or is a folder).
bool LeggiFile(const std::string& percorso, std::string& contenuto);

// Writes `contenuto` to `percorso` through a temporary file renamed over it. On failure
// returns false, leaves any earlier file untouched and puts an Italian message in *errore.
bool ScriviFileSicuro(const std::string& percorso, const std::string& contenuto,
                      std::string* errore = nullptr);

}  // namespace tef
