// The refusal every verification window and the report make when the section holds values
// no section can have (a negative bar diameter, a zero ultimate strain...): the message box
// that lists them, and no result.
#pragma once

class QWidget;

namespace tef {

class FinestraPrincipale;

// True when the section may be verified. Otherwise shows the error message with every
// impossible value and its item, over `padre`, and returns false.
bool VerificaPossibile(FinestraPrincipale& fin, QWidget* padre);

}  // namespace tef
