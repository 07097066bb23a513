// The load table of the "Sollecitazioni della sezione" window without the window: 51 rows
// of five text cells (row 0 the headings, column 0 the row numbers), filled from the model in
// the user's units, edited as texts, and read back into the 50 combinations at OK.
#pragma once

#include <array>
#include <string>

#include "model/CodiciSLE.h"
#include "model/Sezione.h"
#include "model/Unita.h"

namespace tef {

class TabellaSoll {
public:
    static constexpr int Righe = MaxCombinazioni + 1;  // row 0: headings
    static constexpr int Colonne = 5;                  // Comb., N, Mx, My, Tipo
    static constexpr int ColN = 1, ColMx = 2, ColMy = 3, ColTipo = 4;
    // A pasted text longer than this, or a value longer than that, is refused.
    static constexpr std::size_t MaxTestoIncollato = 100000;
    static constexpr std::size_t MaxValoreIncollato = 99;

    struct Posizione {
        int Riga = 1, Colonna = 1;
    };

    // A cell that does not hold one number: its row (1..50), column (1..4) and text.
    struct CellaErrata {
        int Riga = 0, Colonna = 0;
        std::string Testo;
        bool Presente() const { return Riga > 0; }
    };

    // The outcome of a paste: the rows written, or why nothing was.
    struct EsitoIncolla {
        bool Ok = false;
        int Righe = 0;
        std::string Messaggio;  // empty when Ok
    };

    // Headings, row numbers, 50 zero rows, then the stored combinations in user units, their
    // type as its code ("SLE-R", "SLE-F", "SLE-QP", "SLU").
    void Riempi(const Sezione& s, const Parametri& par);
    // The 50 rows read in order (cells in user units back to internal ones, Tipo as read,
    // not yet clamped).
    std::array<Combinazione, MaxCombinazioni> Righe50(const Parametri& par) const;
    // The first cell, row by row, that does not hold one number (a type that is not an
    // integer included); none when every cell can be read.
    CellaErrata PrimaCellaErrata() const;
    // OK: the rows handed to ImpostaCombinazioni (clamps Tipo, drops all-zero rows, packs).
    // Refused, with the model unchanged, while a cell does not hold one number.
    CellaErrata Conferma(Sezione& s, const Parametri& par) const;

    // "+/-" under column 1, 2 or 3: every row's value negated, written with the column's
    // decimals (no unit conversion).
    void CambiaSegno(int colonna, const Parametri& par);
    // Enter or an arrow in a cell: the value read, converted to internal units and back and
    // written with the unit's decimals; a type integer clamped to 0..1, a type code written
    // as the program writes it ("sle-qp" becomes "SLE-QP").
    void Normalizza(int riga, int colonna, const Parametri& par);
    // Enter: normalises the cell and returns where the cursor goes (right along the row; from
    // the type column to column 1 of the next row, from row 50 to row 1).
    Posizione Invio(Posizione p, const Parametri& par);

    // Context menu, on the cursor's row y (1..50).
    void Azzera(const Parametri& par);
    void InserisciRiga(int y, const Parametri& par);
    void CopiaRigaSopra(int y);
    void CancellaRiga(int y, const Parametri& par);

    // Paste of a spreadsheet block of four columns (N, Mx, My, type: the old 0/1 or a code;
    // values separated by TAB,
    // lines ended by CR LF, LF or CR) into the free rows from the first one on; rows already
    // filled are passed over. All or nothing: a line that has not four values, a value that
    // is not one number, or more lines than free rows leave the table as it was, and the
    // message says where.
    EsitoIncolla Incolla(const std::string& testo);

    // A row whose N, Mx and My cells all read as zero.
    bool RigaLibera(int riga) const;

    const std::string& Cella(int riga, int colonna) const { return celle_[riga][colonna]; }
    void ImpostaCella(int riga, int colonna, const std::string& testo);

    // The type cell as the table reads it: optional sign and decimal digits, else 0.
    static int LeggiTipo(const std::string& testo);
    // A value cell: one number with "." or "," as its decimal point (blanks around it
    // ignored, an empty cell is 0). False for anything else, "1.234,5" and "1,234.5"
    // included: a thousands separator is not guessed.
    static bool LeggiValore(const std::string& testo, float& valore);
    // A type cell: an integer (written "1", "1.0" or "1,0"); false for anything else.
    static bool LeggiValoreTipo(const std::string& testo, int& tipo);
    // A type cell that holds a code ("SLE-R", "SLE-F", "SLE-QP", "SLU", in any case, blanks
    // around it allowed); false for anything else.
    static bool LeggiCodiceTipo(const std::string& testo, TipoRiga& tipo);
    // A type cell as OK reads it: a code, or else the integer (not yet clamped, an SLE
    // combination of the caratteristica kind); false when it is neither.
    static bool LeggiCellaTipo(const std::string& testo, TipoRiga& tipo);
    // "Riga %d, colonna %s: ..." naming the cell for the user.
    static std::string MessaggioCella(const CellaErrata& c);

private:
    void RigaZero(int riga, const Parametri& par);
    // A value cell in internal units (user value / factor); 0 when it is not a number.
    static float LeggiUtente(const Parametri& par, int gruppo, const std::string& testo);
    static int Gruppo(int colonna) { return colonna == ColN ? GrForze : GrMomenti; }

    std::array<std::array<std::string, Colonne>, Righe> celle_;
};

}  // namespace tef
