#pragma once
// Base of every view: follows the model's caption and visibility, runs the
// modal loop, sends the window's close button and F1 to the model.

#include "core/Fenster.h"

#include <QEventLoop>
#include <QPointer>
#include <QWidget>

class TFensterView : public QWidget, public IAnsicht {
    Q_OBJECT
public:
    TFensterView(TForm& modell, QWidget* parent = nullptr);
    ~TFensterView() override;

    void zeigen() override;
    void modalZeigen() override;
    void verbergen() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    TForm& modell() const { return *m_modell; }

private:
    QPointer<TForm> m_modell;
    QEventLoop* m_schleife = nullptr;
};
