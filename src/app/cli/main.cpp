// tef-calc: runs the section engine on a project file without any window.
#include "cli/Calcolo.h"

int main(int argc, char** argv) { return tef::cli::MainCalc(argc, argv); }
