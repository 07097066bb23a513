// Every table of the verification windows reaches a spreadsheet in two clicks: a context
// menu with "Copia" (also Ctrl+C: the selection, or the whole table when nothing is
// selected), "Copia tutta la tabella" and "Esporta CSV...". The clipboard gets TAB-separated
// text with a heading row, in the units shown; the CSV file has ";" and "," (Italian format)
// or "," and ".", as the user chooses in the file dialog.
#pragma once

#include <functional>

#include <QString>

#include "model/TabellaCsv.h"

class QMenu;
class QTableWidget;
class QWidget;

namespace tef {

// The shown texts: headings from the horizontal header, or from the first row when the
// header is hidden (tables whose first row holds their headings); a fixed heading column
// comes along as the first column. With `soloSelezione` the selected rows and columns only.
TabellaTesti TestiTabella(const QTableWidget* t, bool soloSelezione);

// The format of the clipboard and of the next CSV file: the one chosen last, at first the
// desktop's (Italian where the decimal separator is ",").
FormatoCsv FormatoTabelle();
void ImpostaFormatoTabelle(FormatoCsv f);

// The file dialog of "Esporta CSV..." (tests put their answer here): the file and its
// format; an empty name is Cancel.
struct SceltaCsv {
    QString File;
    FormatoCsv Formato = FormatoCsv::Internazionale;
};
using ScegliCsv = std::function<SceltaCsv(QWidget* padre, const QString& proposta)>;
ScegliCsv& ScegliFileCsv();

// The table on the clipboard, TAB-separated in the current format.
void CopiaNegliAppunti(const TabellaTesti& t);

// Writes the text of a table to a CSV file (UTF-8 with its mark, so that spreadsheets read
// the units' letters); false when it cannot be written.
bool ScriviCsv(const QString& file, const TabellaTesti& t, FormatoCsv f);

// "Esporta CSV...": asks for the file, writes it, names the file in a message when it cannot
// be written.
void EsportaCsv(QWidget* padre, const TabellaTesti& t, const QString& nomeProposto);

// Puts the context menu and Ctrl+C on a table; `nome` is the file name proposed by
// "Esporta CSV...". Other actions (a window's own) may follow in the returned menu.
QMenu* AbilitaCopiaTabella(QTableWidget* t, const QString& nome);

// The items "Copia <titolo>" and "Esporta CSV <titolo>..." in a menu, for a table that the
// window does not show (the points of a plot).
void VociTabella(QMenu* menu, const QString& titolo, const QString& nome,
                 std::function<TabellaTesti()> tabella);

}  // namespace tef
