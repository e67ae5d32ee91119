#pragma once
// Base of every window model: caption, visibility, the lifecycle handlers that
// write the day log, and the link to an optional view.

#include "support/Dienste.h"

#include <QObject>
#include <QString>
#include <functional>

// A window's view in the GUI (ui/). Models work without one.
class IAnsicht {
public:
    virtual ~IAnsicht() = default;
    virtual void zeigen() = 0;
    // Runs until the model closes; returns when the window is hidden again.
    virtual void modalZeigen() = 0;
    virtual void verbergen() = 0;
};

class TForm : public QObject {
    Q_OBJECT
public:
    TForm(TDienste& dienste, const QString& name);
    ~TForm() override;

    QString Name() const { return objectName(); }
    QString Caption() const { return m_caption; }
    void setCaption(const QString& c);
    bool Visible() const { return m_visible; }
    bool Modal() const { return m_modal; }

    void Show();
    TModalResult ShowModal();
    // Asks FormCloseQuery; on yes runs FormClose and hides the window.
    bool Close(TModalResult ergebnis = mrCancel);
    void Hide();
    TModalResult ModalResult = mrNone;

    // Set by the view itself; setting one (or none) drops a view left for later.
    void setAnsicht(IAnsicht* ansicht) {
        m_ansicht = ansicht;
        m_ansichtBeiBedarf = nullptr;
    }
    // A view made when it is first needed: at the first show, or when a caller
    // asks for it. Most windows of a day are never opened.
    void setAnsichtBeiBedarf(std::function<void()> erzeugen) { m_ansichtBeiBedarf = std::move(erzeugen); }
    // The view, made now if it was left for first need.
    IAnsicht* Ansicht();

    virtual void FormCreate();
    virtual void FormShow();
    virtual bool FormCloseQuery() { return true; }
    virtual void FormClose();
    virtual void FormDestroy();

    void Log(const QString& text) { dienste.Log(Name(), text); }
    // F1 in every window opens the help document.
    std::function<void()> OnHilfe;
    void Hilfe() {
        if (OnHilfe)
            OnHilfe();
    }

Q_SIGNALS:
    void captionGeaendert();
    void sichtbarkeitGeaendert(bool sichtbar);

protected:
    // What a modal show does without a view (headless commands, tests without a
    // scripted view): the window closes at once with this result.
    virtual TModalResult ModalOhneAnsicht() { return mrCancel; }

    TDienste& dienste;

private:
    void sichtbarSetzen(bool v);
    QString m_caption;
    bool m_visible = false;
    bool m_modal = false;
    IAnsicht* m_ansicht = nullptr;
    std::function<void()> m_ansichtBeiBedarf;
};
