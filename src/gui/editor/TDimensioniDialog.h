// The dialogs of dimensions of the ready-made shapes (TSezRettDialog, TSezCavaDialog,
// TSezTDialog, TSezTLDialog, TSezDoppioTDialog, TSezTegoloDialog, TSezYDialog,
// TSezCircDialog) and of the thin sheet's thickness (TSezLinDialog): one label and one box
// per field, as the request lists them; the dialog takes the request's objectName.
#pragma once

#include <vector>

#include <QDialog>

#include "editor/RichiesteGeneratori.h"

class QLineEdit;
class QVBoxLayout;
class QWidget;

namespace tef {

class TDimensioniDialog : public QDialog {
    Q_OBJECT
public:
    explicit TDimensioniDialog(QWidget* padre = nullptr);
    // Shows the fields of the request modally; on OK their texts go back into it.
    bool Esegui(RichiestaDimensioni& r);
    // Builds the controls of a request without showing it (for a picture of the dialog).
    void Prepara(const RichiestaDimensioni& r);

private:
    QWidget* corpo_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    std::vector<QLineEdit*> caselle_;
};

}  // namespace tef
