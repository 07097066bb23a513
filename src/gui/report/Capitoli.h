// The five chapters of the calculation report, each in its own file, all drawing through
// the report frame. They read a working copy of the section (the engine writes the bolts'
// working flags into it) and the display units.
#pragma once

#include "analysis/Avanzamento.h"
#include "analysis/Dominio.h"
#include "analysis/Geometria.h"
#include "analysis/Polo.h"
#include "editor/TestoQt.h"
#include "model/Sezione.h"
#include "model/Unita.h"
#include "report/FoglioRelazione.h"
#include "report/LogicaStampa.h"

namespace tef {

struct ContestoRelazione {
    Sezione& S;                 // the working copy (polygons oriented clockwise)
    const Parametri& Unita;     // display units
    ProprietaGeometriche Geo;   // of S, computed once before the chapters
    Polo P;                     // the load pole of Geo
    int Fili = 1;               // threads of the domain computations
    ArchivioDomini Domini;      // domains already computed by a chapter, for the next ones
    Avanzamento* Av = nullptr;  // progress of the job; a cancelled job prints no more pages
};

// Input data: the section drawing, polygons, bars, bolts, geometric properties, kern.
void CapitoloInput(FoglioRelazione& f, ContestoRelazione& c);
// One page (or more) per serviceability combination.
void CapitoloSLE(FoglioRelazione& f, ContestoRelazione& c);
// One page per ultimate combination whose axial force lies within the section's limits.
void CapitoloSLU(FoglioRelazione& f, ContestoRelazione& c);
// The summary table of every combination with its legend.
void CapitoloSintesi(FoglioRelazione& f, ContestoRelazione& c);
// One page per ultimate combination within the limits: the moment–curvature diagram.
void CapitoloMomentoCurvatura(FoglioRelazione& f, ContestoRelazione& c);

}  // namespace tef
