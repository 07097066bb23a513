// The buttons of the main window's six tab pages: name (the control's objectName), page,
// group, caption and hint. One table serves the window (which builds the buttons from it)
// and the enabling rules (which name the buttons).
#pragma once

#include <string>
#include <vector>

namespace tef {

enum class Scheda { File = 0, Poligoni, Armature, Bulloni, Analisi, Strumenti };
constexpr int NumSchede = 6;
const char* NomeScheda(Scheda s);  // "File", "Poligoni", ...

struct DescrizioneBottone {
    const char* Nome;  // objectName
    Scheda Pagina;
    const char* Gruppo;         // caption of the group box that holds it on its page
    const char* Testo;          // caption
    const char* Suggerimento;   // hint
    bool Interruttore = false;  // stays pressed while its tool runs
};

const std::vector<DescrizioneBottone>& BottoniSchede();
const DescrizioneBottone* TrovaBottone(const std::string& nome);

}  // namespace tef
