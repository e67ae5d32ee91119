#include "core/Fenster.h"

TForm::TForm(TDienste& d, const QString& name) : dienste(d) {
    setObjectName(name);
}

TForm::~TForm() = default;

void TForm::setCaption(const QString& c) {
    if (m_caption != c) {
        m_caption = c;
        Q_EMIT captionGeaendert();
    }
}

void TForm::sichtbarSetzen(bool v) {
    if (m_visible != v) {
        m_visible = v;
        Q_EMIT sichtbarkeitGeaendert(v);
    }
}

IAnsicht* TForm::Ansicht() {
    if (!m_ansicht && m_ansichtBeiBedarf) {
        // The view sets itself, which drops the function while it runs: called from a copy.
        const std::function<void()> erzeugen = std::move(m_ansichtBeiBedarf);
        m_ansichtBeiBedarf = nullptr;
        erzeugen();
    }
    return m_ansicht;
}

void TForm::Show() {
    // The view comes before FormShow, whose changes it follows as they happen.
    Ansicht();
    if (!m_visible) {
        sichtbarSetzen(true);
        FormShow();
    }
    if (m_ansicht)
        m_ansicht->zeigen();
}

TModalResult TForm::ShowModal() {
    Ansicht();
    ModalResult = mrNone;
    m_modal = true;
    sichtbarSetzen(true);
    FormShow();
    if (m_ansicht) {
        m_ansicht->modalZeigen();
        // A view that ended without closing the model (window manager) counts as cancel.
        if (m_visible)
            Close(mrCancel);
    } else {
        Close(ModalOhneAnsicht());
    }
    m_modal = false;
    return ModalResult;
}

bool TForm::Close(TModalResult ergebnis) {
    if (!FormCloseQuery())
        return false;
    ModalResult = ergebnis;
    FormClose();
    Hide();
    return true;
}

void TForm::Hide() {
    sichtbarSetzen(false);
    if (m_ansicht)
        m_ansicht->verbergen();
}

void TForm::FormCreate() {
    Log(QStringLiteral("FormCreate"));
}
void TForm::FormShow() {
    Log(QStringLiteral("FormShow"));
}
void TForm::FormClose() {
    Log(QStringLiteral("FormClose"));
}
void TForm::FormDestroy() {
    Log(QStringLiteral("FormDestroy"));
}
