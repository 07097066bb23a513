// TModifCoordDialog ("Modifica coordinate"): a table of the selected vertices, bars and bolts
// with their coordinates, editable. A click on a row previews it on the drawing; an edited
// cell makes the rows of the vertices rigidly linked to it follow, then previews.
#pragma once

#include <vector>

#include <QDialog>

#include "editor/RichiesteTrasformazioni.h"

class QTableWidget;

namespace tef {

class TModifCoordDialog : public QDialog {
    Q_OBJECT
public:
    explicit TModifCoordDialog(QWidget* padre = nullptr);
    bool Esegui(RichiestaModifCoord& r);
    void Prepara(const RichiestaModifCoord& r);
    QTableWidget* Tabella() const { return TabCoord; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::vector<RigaCoordinate> Righe() const;
    void ScriviRighe(const std::vector<RigaCoordinate>& righe);
    void TabCoordClick(int riga);
    void TabCoordKeyUp(int riga);
    QTableWidget* TabCoord;
    RichiestaModifCoord* richiesta_ = nullptr;
    bool scrittura_ = false;
};

}  // namespace tef
