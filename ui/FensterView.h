#pragma once
// Base of every view: follows the model's caption and visibility, runs the
// modal loop, sends the window's close button and F1 to the model, and keeps
// the window with its frame inside the screen's work area.

#include "core/Fenster.h"

#include <QEventLoop>
#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <functional>

class TFensterView : public QWidget, public IAnsicht {
    Q_OBJECT
public:
    TFensterView(TForm& modell, QWidget* parent = nullptr);
    ~TFensterView() override;

    void zeigen() override;
    void modalZeigen() override;
    void verbergen() override;
    // Inside modalZeigen: the view is still on the stack.
    bool modalAktiv() const { return m_schleife != nullptr; }

    // Where the window goes: the top left corner of its frame (title bar
    // included) on the screen, given the frame's size and the work area.
    using TRahmenZiel = std::function<QPoint(const QSize& rahmen, const QRect& arbeitsbereich)>;
    // Places the window there, moved as far as needed to lie wholly inside the
    // work area; again at every show and once the window manager has told the
    // real frame.
    void rahmenPlatzieren(TRahmenZiel ziel);
    void rahmenPlatzieren(const QPoint& obenLinks);
    // The target of a window centred on the work area.
    static QPoint mittig(const QSize& rahmen, const QRect& arbeitsbereich);
    // The frame around this window, or the one around another window of the
    // program while the window manager has not told it yet.
    QMargins rahmen() const;
    // The window's frame on the screen (title bar included).
    QRect rahmenGeometrie() const { return geometry().marginsAdded(rahmen()); }
    // The frame of the program's windows, as the window manager told one of them (none before the first).
    static QMargins bekannterRahmen();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // A window that grows while it is shown stays inside the work area.
    void resizeEvent(QResizeEvent* e) override;
    TForm& modell() const { return *m_modell; }
    // Moves the frame into the work area; a resizable window taller or wider
    // than the work area is made smaller first.
    void imBildschirmHalten();
    // Work area of the screen the window is on.
    QRect arbeitsbereich() const;

private:
    void platzierungAnwenden();
    QPointer<TForm> m_modell;
    QEventLoop* m_schleife = nullptr;
    TRahmenZiel m_rahmenZiel;
    bool m_haelt = false;
};
