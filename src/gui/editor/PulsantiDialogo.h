// The OK / Annulla buttons of the generators' dialogs (objectNames "OK" and "Annulla").
#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace tef {

inline QDialogButtonBox* PulsantiOkAnnulla(QDialog* d) {
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    b->button(QDialogButtonBox::Ok)->setText("OK");
    b->button(QDialogButtonBox::Ok)->setObjectName("OK");
    b->button(QDialogButtonBox::Cancel)->setText("Annulla");
    b->button(QDialogButtonBox::Cancel)->setObjectName("Annulla");
    QObject::connect(b, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(b, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return b;
}

}  // namespace tef
