// The frame shared by the detail windows that step through the points of a computation: a
// modal window of fixed size in 12-pixel type with, along its bottom, "◀ Precedente"
// (BitBtn1), the position "n/m" (Label1), "Successivo ▶" (BitBtn2) and "Chiudi" (Button1).
#pragma once

#include <string>

#include <QDialog>

class QLabel;
class QPushButton;

namespace tef {

class FinestraDettaglio : public QDialog {
    Q_OBJECT
public:
    virtual void BitBtn1Click() = 0;  // one point back
    virtual void BitBtn2Click() = 0;  // one point forward

protected:
    // The buttons' row at height y.
    FinestraDettaglio(QWidget* padre, const char* nome, const QString& titolo,
                      const QSize& dimensione, int y);
    // The position written, each stepping button enabled unless the point is at its end.
    void MostraPosizione(const std::string& posizione, bool primo, bool ultimo);

    QLabel* Label1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
};

}  // namespace tef
