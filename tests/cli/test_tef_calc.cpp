// tef-calc end to end: the built program on the bundled example and on damaged input,
// its exit status, its JSON document (checked by verifica_json.py) and its table.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/Calcolo.h"
#include "model/Unita.h"

namespace tef::cli {
namespace {

namespace fs = std::filesystem;

const std::string Esempio = std::string(TEF_DATA_DIR) + "/esempi/pilastro.tef";

std::string Leggi(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The scratch folders of this run, removed when the tests end.
fs::path Radice() {
    static const fs::path r =
        fs::temp_directory_path() / ("tef-calc-test-" + std::to_string(::getpid()));
    return r;
}

class Pulizia : public ::testing::Environment {
public:
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(Radice(), ec);
    }
};
const auto* const pulizia = ::testing::AddGlobalTestEnvironment(new Pulizia);

// A scratch folder of its own for each run.
fs::path Cartella() {
    static std::atomic<int> n{0};
    fs::path d = Radice() / std::to_string(n++);
    fs::create_directories(d);
    return d;
}

struct Risultato {
    int Codice = -1;
    std::string Out, Err;
};

// Runs the built tef-calc with the given arguments (already quoted); stdout goes to
// `uscita` when one is given.
Risultato Esegui(const std::string& argomenti, const std::string& uscita = "") {
    const fs::path d = Cartella();
    const fs::path out = uscita.empty() ? d / "out" : fs::path(uscita);
    const std::string cmd = "'" + std::string(TEF_BIN_DIR) + "/tef-calc' " + argomenti + " >'" +
                            out.string() + "' 2>'" + (d / "err").string() + "'";
    Risultato r;
    const int s = std::system(cmd.c_str());
    r.Codice = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    if (uscita.empty()) r.Out = Leggi(out);
    r.Err = Leggi(d / "err");
    return r;
}

std::string Q(const std::string& s) { return "'" + s + "'"; }

TEST(OpzioniCalc, CommandLines) {
    struct Caso {
        std::vector<std::string> argomenti;
        bool valida;
    };
    const std::vector<Caso> casi = {
        {{"a.tef"}, true},
        {{"a.tef", "--json", "--globo"}, true},
        {{"--parametri", "u.cpx", "a.tef"}, true},
        {{"a.tef", "--parametri=u.cpx"}, true},
        {{"--help"}, true},
        {{}, false},
        {{"a.tef", "b.tef"}, false},
#ifdef TEF_CON_REPORT
        {{"a.tef", "--report", "x.pdf"}, true},
        {{"a.tef", "--report=x.pdf", "--capitoli", "mcurv,input"}, true},
#else
        {{"a.tef", "--report", "x.pdf"}, false},  // a build without Qt writes no report
#endif
        {{"a.tef", "--capitoli", "input"}, false},  // chapters without a report
        {{"a.tef", "--report", "x.pdf", "--capitoli", "sintesi,slu"}, false},
        {{"a.tef", "--report", "x.pdf", "--capitoli", "tutto"}, false},
        {{"a.tef", "--parametri"}, false},
        {{"a.tef", "--json=1"}, false},
        {{"a.tef", "--parametri="}, false},
    };
    for (const Caso& c : casi) {
        OpzioniCalc o;
        std::string errore;
        EXPECT_EQ(LeggiOpzioni(c.argomenti, o, errore), c.valida)
            << (c.argomenti.empty() ? "(nothing)" : c.argomenti.back());
        if (!c.valida) {
            EXPECT_FALSE(errore.empty());
        }
    }
    OpzioniCalc o;
    std::string errore;
    ASSERT_TRUE(LeggiOpzioni({"--parametri=u.cpx", "--json", "a.tef"}, o, errore));
    EXPECT_EQ(o.File, "a.tef");
    EXPECT_EQ(o.Parametri, "u.cpx");
    EXPECT_TRUE(o.Json);
    EXPECT_FALSE(o.Globo);
}

TEST(TefCalc, JsonOfTheExample) {
    const fs::path d = Cartella();
    const std::string doc = (d / "esempio.json").string();
    Risultato r = Esegui(Q(Esempio) + " --json --globo", doc);
    ASSERT_EQ(r.Codice, 0) << r.Err;
    EXPECT_EQ(r.Err, "");
    const std::string verifica =
        "python3 '" + std::string(TEF_TEST_DIR) + "/cli/verifica_json.py' '" + doc + "' --globo";
    EXPECT_EQ(std::system(verifica.c_str()), 0);
    const std::string testo = Leggi(doc);
    EXPECT_NE(testo.find("\"file\": \"pilastro.tef\""), std::string::npos);
    EXPECT_NE(testo.find("\"versione\": \"TEF_5.0\""), std::string::npos);
    EXPECT_NE(testo.find("\"coefficiente\": \"infinito\""), std::string::npos);
    EXPECT_EQ(testo.find("nan"), std::string::npos);
    EXPECT_EQ(testo.find("inf\""), std::string::npos);
}

TEST(TefCalc, TableInTheUnitsOfTheParametersFile) {
    const fs::path d = Cartella();
    Parametri p = ParametriDefault();
    p.Unita[GrForze].Fattore = 0.01f;
    CopiaNome(p.Unita[GrForze].Etichetta, "kN");
    p.Unita[GrForze].Decimali = 1;
    p.Unita[GrMomenti].Fattore = 0.0001f;
    CopiaNome(p.Unita[GrMomenti].Etichetta, "kNm");
    p.Unita[GrMomenti].Decimali = 2;
    ASSERT_TRUE(ScriviParametri((d / "u.cpx").string(), p));
    Risultato r = Esegui(Q(Esempio) + " --parametri " + Q((d / "u.cpx").string()));
    ASSERT_EQ(r.Codice, 0) << r.Err;
    EXPECT_NE(r.Out.find("N (kN)"), std::string::npos);
    EXPECT_NE(r.Out.find("Mx (kNm)"), std::string::npos);
    EXPECT_NE(r.Out.find("600.0"), std::string::npos);   // N = 60000 daN
    EXPECT_NE(r.Out.find("50.00"), std::string::npos);   // Mx = 500000 daNcm
    EXPECT_NE(r.Out.find("infinito"), std::string::npos);
    EXPECT_NE(r.Out.find("***"), std::string::npos);
    // A parameters file named but missing is an input that cannot be read.
    Risultato m = Esegui(Q(Esempio) + " --parametri " + Q((d / "manca.cpx").string()));
    EXPECT_EQ(m.Codice, 3);
    EXPECT_EQ(m.Out, "");
}

TEST(TefCalc, CsvTablesAgreeWithTheJson) {
    const fs::path d = Cartella();
    ASSERT_TRUE(ScriviParametri((d / "u.cpx").string(), ParametriDefault()));
    const std::string doc = (d / "esempio.json").string();
    for (const char* formato : {"", "it"}) {
        const fs::path csv = d / (std::string("csv") + formato);
        Risultato r = Esegui(Q(Esempio) + " --json --parametri " + Q((d / "u.cpx").string()) +
                                 " --csv " + Q(csv.string()) +
                                 (*formato ? " --csv-italiano" : ""),
                             doc);
        ASSERT_EQ(r.Codice, 0) << r.Err;
        const std::string verifica = "python3 '" + std::string(TEF_TEST_DIR) +
                                     "/cli/verifica_csv.py' '" + doc + "' '" + csv.string() +
                                     "' " + (*formato ? "it" : "en");
        EXPECT_EQ(std::system(verifica.c_str()), 0) << formato;
        const std::string comb = Leggi(csv / "combinazioni.csv");
        EXPECT_EQ(comb.substr(0, 5), "Comb.");
        EXPECT_NE(comb.find(*formato ? "Comb.;N (daN)" : "Comb.,N (daN)"), std::string::npos);
    }
    // A folder that cannot be made: exit status 4, nothing on standard output.
    std::ofstream(d / "file") << "x";
    Risultato f = Esegui(Q(Esempio) + " --csv " + Q((d / "file" / "sotto").string()));
    EXPECT_EQ(f.Codice, 4);
    EXPECT_EQ(f.Out, "");
    EXPECT_EQ(Esegui(Q(Esempio) + " --csv-italiano").Codice, 2);
}

TEST(TefCalc, UnreadableInput) {
    const fs::path d = Cartella();
    // The example cut short inside the polygon's vertices.
    std::string testo = Leggi(Esempio);
    std::size_t fine = 0;
    for (int riga = 0; riga < 40; ++riga) fine = testo.find('\n', fine) + 1;
    const fs::path rotto = d / "rotto.tef";
    std::ofstream(rotto, std::ios::binary) << testo.substr(0, fine);
    for (const std::string& f : {rotto.string(), (d / "manca.tef").string()}) {
        Risultato r = Esegui(Q(f) + " --json");
        EXPECT_EQ(r.Codice, 3) << f;
        EXPECT_EQ(r.Out, "") << f;
        EXPECT_NE(r.Err.find(f), std::string::npos) << r.Err;
        EXPECT_EQ(r.Err.find('\n'), r.Err.size() - 1) << "one line: " << r.Err;
    }
    EXPECT_NE(Esegui(Q(rotto.string())).Err.find("Riga "), std::string::npos);
}

TEST(TefCalc, CommandLineErrorsAndHelp) {
    Risultato r = Esegui("--nessuna " + Q(Esempio));
    EXPECT_EQ(r.Codice, 2);
    EXPECT_EQ(r.Out, "");
    EXPECT_NE(r.Err.find("Uso: tef-calc"), std::string::npos);
    EXPECT_EQ(Esegui("").Codice, 2);
    Risultato h = Esegui("--help");
    EXPECT_EQ(h.Codice, 0);
    EXPECT_NE(h.Out.find("--json"), std::string::npos);
#ifdef TEF_CON_REPORT
    EXPECT_NE(h.Out.find("--report"), std::string::npos);
    EXPECT_NE(h.Out.find("--capitoli"), std::string::npos);
#endif
}

TEST(TefCalc, OutputThatCannotBeWritten) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    Risultato r = Esegui(Q(Esempio) + " --json", "/dev/full");
    EXPECT_EQ(r.Codice, 4);
    EXPECT_NE(r.Err.find("tef-calc"), std::string::npos);
}

}  // namespace
}  // namespace tef::cli
