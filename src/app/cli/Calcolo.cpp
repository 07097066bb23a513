/*
 * Implements the tef-calc command. LeggiOpzioni turns the arguments into OpzioniCalc using one
 * static table, which also supplies the usage text and an optional check of each value run before
 * the value is applied. EseguiCalc loads the section by its extension and refuses a section with
 * impossible values. It then reads the unit parameters, writes --salva, --dxf and the report,
 * computes the results and formats them. Errors and the exit code are collected in an Esecuzione
 * rather than printed. MainCalc alone writes to standard output and error.
 */
#include "cli/Calcolo.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>

#include <unistd.h>

#include "analysis/Avanzamento.h"
#include "cli/RelazioneCalc.h"
#include "cli/RisultatiCalc.h"
#include "model/ControlloInput.h"
#include "model/ImportaTesto.h"
#include "model/Limiti.h"
#include "model/Numeri.h"
#include "model/ScambioDxf.h"
#include "model/Unita.h"

namespace tef::cli {

namespace {

// One row of the option table. Applica receives the value text, which is empty for a flag.
struct DefinizioneOpzione {
    const char* Nome;
    bool ConValore;
    std::function<void(OpzioniCalc&, const std::string&)> Applica;
    const char* Uso;  // the line of the usage text
    // The reason a value is refused (empty: accepted), checked before Applica.
    std::function<std::string(const std::string&)> Controlla = {};
};

// Accepts only a value that LeggiValore reads as a diameter greater than 0. Applica then parses
// the same text again into OpzioniCalc::Diametro.
std::string ControllaDiametro(const std::string& v) {
    float d = 0;
    if (LeggiValore(v, Campo::Diametro, d) == EsitoValore::Ok && d > 0) return {};
    return "diametro delle barre non valido per --diametro (mm, maggiore di 0): " + v;
}

// The count must be a whole integer accepted by DirezioniValide.
std::string ControllaDirezioni(const std::string& v) {
    int32_t n = 0;
    if (LeggiInteroEsatto(v, n) && DirezioniValide(n)) return {};
    return "numero di direzioni non valido per --direzioni (24, 36, 72 o 144): " + v;
}

// A function-local static, built on the first call; the order of its rows is the order of the
// usage text.
const std::vector<DefinizioneOpzione>& TabellaOpzioni() {
    static const std::vector<DefinizioneOpzione> t = {
        {"--json", false, [](OpzioniCalc& o, const std::string&) { o.Json = true; },
         "  --json                 un documento JSON sullo standard output, in unità interne"},
        {"--globo", false, [](OpzioniCalc& o, const std::string&) { o.Globo = true; },
         "  --globo                aggiunge il dominio di rottura tridimensionale"},
        {"--parametri", true, [](OpzioniCalc& o, const std::string& v) { o.Parametri = v; },
         "  --parametri FILE.cpx   unità di misura della tabella (predefinito: Tef-param.cpx\n"
         "                         accanto al programma; unità interne se manca)"},
        {"--salva", true, [](OpzioniCalc& o, const std::string& v) { o.Salva = v; },
         "  --salva PROGETTO.tef   scrive la sezione letta come progetto TEF_5.0"},
        {"--dxf", true, [](OpzioniCalc& o, const std::string& v) { o.Dxf = v; },
         "  --dxf USCITA.dxf       esporta la sezione in un disegno DXF (modello Tef-dxf.tfx\n"
         "                         accanto al programma)"},
        {"--diametro", true,
         [](OpzioniCalc& o, const std::string& v) { LeggiRealeEsatto(v, o.Diametro); },
         "  --diametro D           diametro in mm delle armature dei punti di un file .dxf\n"
         "                         (predefinito: 12)",
         ControllaDiametro},
        {"--direzioni", true,
         [](OpzioniCalc& o, const std::string& v) { LeggiInteroEsatto(v, o.Direzioni); },
         "  --direzioni N          direzioni dei domini: 24, 36, 72 o 144 (predefinito: quelle\n"
         "                         del file dei parametri, 24 se manca)",
         ControllaDirezioni},
        {"--report", true, [](OpzioniCalc& o, const std::string& v) { o.Report = v; },
         "  --report USCITA.pdf    scrive la relazione di calcolo in un file PDF",
         ControllaRelazione},
        {"--capitoli", true, [](OpzioniCalc& o, const std::string& v) { o.Capitoli = v; },
         "  --capitoli LISTA       capitoli della relazione tra input,sle,slu,sintesi,mcurv\n"
         "                         (predefinito: input,sle,slu,mcurv per quanto le\n"
         "                         combinazioni consentono; sintesi non va con sle o slu)",
         ControllaCapitoli},
        {"--csv", true, [](OpzioniCalc& o, const std::string& v) { o.Csv = v; },
         "  --csv CARTELLA         scrive le tabelle dei risultati come file CSV nella cartella\n"
         "                         (una per tabella e combinazione, unità di misura utente)"},
        {"--csv-italiano", false, [](OpzioniCalc& o, const std::string&) { o.CsvItaliano = true; },
         "  --csv-italiano         file CSV con \";\" tra i valori e \",\" come separatore "
         "decimale"},
        {"--help", false, [](OpzioniCalc& o, const std::string&) { o.Aiuto = true; },
         "  --help                 questo testo"},
    };
    return t;
}

const DefinizioneOpzione* TrovaOpzione(const std::string& nome) {
    // -h is the only short alias.
    if (nome == "-h") return TrovaOpzione("--help");
    for (const DefinizioneOpzione& d : TabellaOpzioni())
        if (nome == d.Nome) return &d;
    return nullptr;
}

std::string NomeSenzaCartella(const std::string& percorso) {
    return std::filesystem::path(percorso).filename().string();
}

// Progress of a long run on stderr, only when stderr is a terminal and only once the run has
// lasted a second: "tef-calc: verifiche... 42%" rewritten in place, the line cleared at the
// end. Redirected output never sees it.
class AvanzamentoTerminale {
public:
    AvanzamentoTerminale()
        : attivo_(isatty(fileno(stderr)) != 0), inizio_(std::chrono::steady_clock::now()) {}
    ~AvanzamentoTerminale() {
        // Overwrites the progress line with 40 spaces and returns to its start, but only when a
        // line was ever written.
        if (scritto_) std::fprintf(stderr, "\r%40s\r", "");
    }
    AvanzamentoTerminale(const AvanzamentoTerminale&) = delete;
    AvanzamentoTerminale& operator=(const AvanzamentoTerminale&) = delete;

    // The notification of one phase; none when stderr is not a terminal.
    Avanzamento::Notifica Fase(const char* nome) {
        if (!attivo_) return {};
        // The notification captures this, so it must not outlive the object; EseguiCalc therefore
        // declares the object before both Avanzamento objects.
        return [this, nome](int percento) {
            // Nothing is printed during the first second after construction, so short runs stay
            // silent.
            if (std::chrono::steady_clock::now() - inizio_ < std::chrono::seconds(1)) return;
            std::fprintf(stderr, "\rtef-calc: %s... %3d%%", nome, percento);
            std::fflush(stderr);
            scritto_ = true;
        };
    }

private:
    bool attivo_;
    std::chrono::steady_clock::time_point inizio_;
    bool scritto_ = false;
};

}  // namespace

std::string TestoUso() {
    std::string u =
        "Uso: tef-calc FILE [opzioni]\n"
        "Calcola senza finestre la sezione di FILE e ne scrive i risultati: senza --json una\n"
        "tabella di tutte le combinazioni nelle unità di misura utente. FILE è un progetto\n"
        "(.tef) o una sezione da importare come fa la finestra principale: .dxf (polilinee\n"
        "come poligoni di calcestruzzo, punti come armature) o .txt (sezione completa).\n"
        "\nOpzioni:\n";
    for (const DefinizioneOpzione& d : TabellaOpzioni()) u += std::string(d.Uso) + "\n";
    u += "\nStato di uscita: 0 riuscito, 2 riga di comando non valida o valori impossibili\n"
         "nella sezione (elencati), 3 file di ingresso illeggibile, 4 uscita non scrivibile.\n";
    return u;
}

bool LeggiOpzioni(const std::vector<std::string>& argomenti, OpzioniCalc& o, std::string& errore) {
    o = OpzioniCalc{};
    bool haFile = false;
    for (std::size_t i = 0; i < argomenti.size(); ++i) {
        const std::string& a = argomenti[i];
        // Any argument not starting with '-', and a lone "-", is taken as the file.
        if (a.size() > 1 && a[0] == '-') {
            std::string nome = a, valore;
            const std::size_t uguale = a.find('=');
            // Only a long option may carry its value after '='. --direzioni=72 splits into
            // --direzioni and 72, while -h=x stays whole and is reported as unknown.
            const bool valoreUnito = a.rfind("--", 0) == 0 && uguale != std::string::npos;
            if (valoreUnito) {
                nome = a.substr(0, uguale);
                valore = a.substr(uguale + 1);
            }
            const DefinizioneOpzione* d = TrovaOpzione(nome);
            if (!d) {
                errore = "opzione sconosciuta: " + a;
                return false;
            }
            if (d->ConValore && !valoreUnito) {
                if (i + 1 >= argomenti.size()) {
                    errore = "manca il valore di " + nome;
                    return false;
                }
                // The next argument is taken even if it starts with '-': --salva --json saves to a
                // file named --json.
                valore = argomenti[++i];
            } else if (!d->ConValore && valoreUnito) {
                errore = "l'opzione " + nome + " non prende un valore";
                return false;
            }
            // Refuses "--salva=" as well as an empty next argument.
            if (d->ConValore && valore.empty()) {
                errore = "valore vuoto per " + nome;
                return false;
            }
            if (d->Controlla) {
                errore = d->Controlla(valore);
                if (!errore.empty()) return false;
            }
            d->Applica(o, valore);
            continue;
        }
        if (haFile) {
            errore = "un solo file alla volta: " + a;
            return false;
        }
        o.File = a;
        haFile = true;
    }
    // --help needs no file.
    if (!haFile && !o.Aiuto) {
        errore = "manca il file da calcolare";
        return false;
    }
    // These cross checks run after every option is read, so the order of options on the line does
    // not matter.
    if (!o.Capitoli.empty() && o.Report.empty()) {
        errore = "--capitoli senza --report";
        return false;
    }
    if (o.CsvItaliano && o.Csv.empty()) {
        errore = "--csv-italiano senza --csv";
        return false;
    }
    return true;
}

EsitoFile CaricaSezione(const OpzioniCalc& o, Sezione& s) {
    std::string estensione = std::filesystem::path(o.File).extension().string();
    // The extension is lower-cased, so .DXF and .Txt are recognised. Any other extension, or none,
    // is read as a project.
    for (char& c : estensione) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (estensione == ".dxf") return ImportaDXF(o.File, o.Diametro, s);
    if (estensione == ".txt") return ImportaTXT(o.File, s);
    return LeggiProgetto(o.File, s);
}

namespace {

// --salva and --dxf; false (with the reason in e) when an output cannot be written.
bool ScriviUscite(const OpzioniCalc& o, const Sezione& s, const std::string& cartellaProgramma,
                  Esecuzione& e) {
    auto fallita = [&](const std::string& file, const EsitoFile& w) {
        e.Codice = UscitaScrittura;
        e.Errori = "tef-calc: " + file + ": " + w.Messaggio + "\n";
        return false;
    };
    if (!o.Salva.empty()) {
        const EsitoFile w = ScriviProgetto(s, o.Salva);
        if (!w.Ok) return fallita(o.Salva, w);
    }
    if (!o.Dxf.empty()) {
        const std::string modello =
            (std::filesystem::path(cartellaProgramma) / NomeModelloDxf).string();
        const EsitoFile w = EsportaDXF(s, modello, o.Dxf);
        // A missing template is reported against the template's path, and any other failure
        // against the output file.
        if (!w.Ok) return fallita(w.Messaggio == MsgModelloDxfMancante ? modello : o.Dxf, w);
    }
    return true;
}

}  // namespace

Esecuzione EseguiCalc(const OpzioniCalc& o, const std::string& cartellaProgramma) {
    Esecuzione e;
    // Help reads no file.
    if (o.Aiuto) {
        e.Uscita = TestoUso();
        return e;
    }
    RisultatiCalc r;
    const EsitoFile letto = CaricaSezione(o, r.S);
    if (!letto.Ok) {
        e.Codice = UscitaIngresso;
        e.Errori = "tef-calc: " + o.File + ": " + letto.Messaggio + "\n";
        return e;
    }
    r.File = NomeSenzaCartella(o.File);
    r.Versione = letto.Versione;  // empty for an imported section

    // A section with values no section can have is not computed: its results would
    // mean nothing.
    const std::vector<ValoreImpossibile> impossibili = ValoriImpossibili(r.S);
    if (!impossibili.empty()) {
        e.Codice = UscitaRigaComando;
        e.Errori = "tef-calc: " + o.File +
                   ": valori impossibili nei dati della sezione, nessuna verifica eseguita:\n";
        for (const ValoreImpossibile& x : impossibili) e.Errori += "  " + x.Messaggio + "\n";
        return e;
    }

    Parametri unita = ParametriDefault();
    // Units are needed only by the table, the report and the CSV files; a JSON-only run keeps the
    // defaults. An explicit --parametri that cannot be read ends with status 3, while a missing
    // default file beside the program is ignored.
    if (!o.Json || !o.Report.empty() || !o.Csv.empty()) {
        if (!o.Parametri.empty()) {
            if (!LeggiParametri(o.Parametri, unita)) {
                e.Codice = UscitaIngresso;
                e.Errori = "tef-calc: " + o.Parametri +
                           ": file dei parametri non esistente o non leggibile\n";
                return e;
            }
        } else {
            // Built-in units when the program's own parameters file is missing.
            LeggiParametri((std::filesystem::path(cartellaProgramma) / NomeFileParametri).string(),
                           unita);
        }
    }

    // The report's domains in the directions asked on the command line, as the tables'.
    if (o.Direzioni != 0) unita.DirezioniDominio = o.Direzioni;
    // The section's own outputs are written before any computation, so a failure there stops the
    // run before the report and the results.
    if (!ScriviUscite(o, r.S, cartellaProgramma, e)) return e;
    // Declared before the Avanzamento objects so it outlives them; its destructor clears the
    // progress line after both phases.
    AvanzamentoTerminale terminale;
    {
        // The inner scope ends the report's progress before the verification phase begins.
        Avanzamento av(terminale.Fase("relazione"));
        if (!ScriviRelazioneCalc(o, r.S, unita, cartellaProgramma, e, &av)) return e;
    }
    OpzioniSLU slu;
    slu.Direzioni = o.Direzioni != 0 ? o.Direzioni : unita.DirezioniDominio;
    slu.Esatto = unita.CoefficienteEsatto;
    Avanzamento av(terminale.Fase("verifiche"));
    CalcolaRisultati(r, o.Json || !o.Csv.empty(), o.Globo, slu, &av);
    if (!o.Csv.empty()) {
        std::string errore;
        if (!ScriviTabelleCsv(r, unita, o.Csv,
                              o.CsvItaliano ? FormatoCsv::Italiano : FormatoCsv::Internazionale,
                              errore)) {
            e.Codice = UscitaScrittura;
            e.Errori = "tef-calc: " + errore + "\n";
            return e;
        }
    }
    // The output text is built only after every earlier step has succeeded.
    e.Uscita = o.Json ? DocumentoJson(r) : TabellaTesto(r, unita);
    return e;
}

int MainCalc(int argc, char** argv) {
    std::vector<std::string> argomenti;
    for (int i = 1; i < argc; ++i) argomenti.emplace_back(argv[i]);
    OpzioniCalc o;
    std::string errore;
    if (!LeggiOpzioni(argomenti, o, errore)) {
        std::fprintf(stderr, "tef-calc: %s\n\n%s", errore.c_str(), TestoUso().c_str());
        return UscitaRigaComando;
    }
    std::error_code ec;
    // The program folder comes from /proc/self/exe. When that fails, argv[0] is made absolute, so
    // the default files are looked for beside the executable.
    std::filesystem::path programma = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || programma.empty()) programma = std::filesystem::absolute(argc > 0 ? argv[0] : "", ec);
    const Esecuzione e = EseguiCalc(o, programma.parent_path().string());
    if (!e.Errori.empty()) std::fputs(e.Errori.c_str(), stderr);
    // A non-zero code returns before anything is written to standard output.
    if (e.Codice != UscitaOk) return e.Codice;
    const bool scritto =
        std::fwrite(e.Uscita.data(), 1, e.Uscita.size(), stdout) == e.Uscita.size();
    // A short write, a failed flush or the stream's error flag all give status 4, so a closed pipe
    // or a full disk is not reported as success.
    if (!scritto || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("tef-calc: impossibile scrivere sullo standard output\n", stderr);
        return UscitaScrittura;
    }
    return UscitaOk;
}

}  // namespace tef::cli
