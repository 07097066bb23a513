#include "verify/VerificaPossibile.h"

#include <string>
#include <vector>

#include "editor/FinestraPrincipale.h"
#include "editor/InterfacciaUtente.h"
#include "model/ControlloInput.h"

namespace tef {

bool VerificaPossibile(FinestraPrincipale& fin, QWidget* padre) {
    const std::vector<ValoreImpossibile> v = ValoriImpossibili(fin.Sez());
    if (v.empty()) return true;
    const std::string testo =
        std::string(MsgVerificaImpossibile) + "\n" + TestoValoriImpossibili(v);
    fin.Interfaccia().Messaggio(padre, QString::fromStdString(testo).trimmed(), Icona::Errore);
    return false;
}

}  // namespace tef
