#include "core/Steuerelemente.h"

TSteuerelement::TSteuerelement(const QString& name, QObject* parent) : QObject(parent) { setObjectName(name); }

void TSteuerelement::setEnabled(bool e) {
    aendern(m_enabled, e);
}

void TSteuerelement::setVisible(bool v) {
    aendern(m_visible, v);
}

void TSteuerelement::setHint(const QString& h) {
    aendern(m_hint, h);
}

void TSteuerelement::setCaption(const QString& c) {
    aendern(m_caption, c);
}

void TCheckBox::setChecked(bool c) {
    if (!aendern(m_checked, c))
        return;
    if (OnClick)
        OnClick();
}

void TSpinEdit::setValue(int v) {
    if (m_max >= m_min)
        v = qBound(m_min, v, m_max);
    if (!aendern(m_value, v))
        return;
    if (OnChange)
        OnChange();
}

void TSpinEdit::setMinValue(int v) {
    aendern(m_min, v);
}

void TSpinEdit::setMaxValue(int v) {
    aendern(m_max, v);
}

void TSpinEdit::setIncrement(int i) {
    aendern(m_increment, i);
}

void TEdit::setText(const QString& t) {
    if (!aendern(m_text, t))
        return;
    if (OnChange)
        OnChange();
}

void TEdit::setMaxLength(int n) {
    aendern(m_maxLength, n);
}

void TEdit::setColor(TColor c) {
    aendern(m_color, c);
}

void TEdit::setFontColor(TColor c) {
    aendern(m_fontColor, c);
}

void TEdit::setReadOnly(bool r) {
    aendern(m_readOnly, r);
}

void TEdit::setFontStr(const QString& f) {
    aendern(m_fontStr, f);
}

void TLabel::setFontColor(TColor c) {
    aendern(m_fontColor, c);
}

void TLabel::setColor(TColor c) {
    aendern(m_color, c);
}

void TRadioGroup::setItems(const QStringList& items) {
    m_items = items;
    if (m_index >= m_items.size())
        m_index = -1;
    melden();
}

void TRadioGroup::setItemIndex(int i) {
    if (i < -1 || i >= m_items.size())
        i = -1;
    if (!aendern(m_index, i))
        return;
    if (OnClick)
        OnClick();
}

void TListe::setItems(const QStringList& items) {
    m_items = items;
    if (m_index >= m_items.size())
        m_index = -1;
    // A kept position shows the new item there.
    if (m_index >= 0)
        m_text = m_items[m_index];
    melden();
}

void TListe::setItemIndex(int i) {
    if (i < -1 || i >= m_items.size())
        i = -1;
    if (m_index == i)
        return;
    m_index = i;
    m_text = i >= 0 ? m_items[i] : QString();
    melden();
    if (OnChange)
        OnChange();
}

void TListe::setText(const QString& text) {
    const QString t = m_maxLength > 0 ? text.left(m_maxLength) : text;
    if (m_text == t)
        return;
    m_text = t;
    m_index = int(m_items.indexOf(t));
    melden();
    if (OnChange)
        OnChange();
}

void TListe::setMaxLength(int n) {
    aendern(m_maxLength, n);
}

void TImage::setDatei(const QString& d) {
    aendern(m_datei, d);
}

void TDatumsFeld::setWert(double w) {
    if (!aendern(m_wert, w))
        return;
    if (OnChange)
        OnChange();
}

void TProgressBar::setPosition(int p) {
    p = qBound(0, p, 100);
    aendern(m_position, p);
}

TStatusBar::TStatusBar(const QString& name, int panels, QObject* parent) : TSteuerelement(name, parent) {
    for (int i = 0; i < panels; ++i)
        m_panels.append(QString());
}

void TStatusBar::setPanel(int i, const QString& text) {
    if (i < 0 || i >= m_panels.size() || m_panels[i] == text)
        return;
    m_panels[i] = text;
    melden();
}

void TStringGrid::groesseAnpassen() {
    m_zellen.resize(m_cols);
    for (QStringList& spalte : m_zellen)
        spalte.resize(m_rows);
    m_colWidths.resize(m_cols, 64);
    m_align.resize(m_cols, Ausrichtung::Links);
}

void TStringGrid::setColCount(int n) {
    n = qMax(1, n);
    if (n == m_cols && m_zellen.size() == n)
        return;
    m_cols = n;
    groesseAnpassen();
    Q_EMIT strukturGeaendert();
}

void TStringGrid::setRowCount(int n) {
    n = qMax(1, n);
    if (n == m_rows && !m_zellen.isEmpty() && m_zellen[0].size() == n)
        return;
    m_rows = n;
    groesseAnpassen();
    Q_EMIT strukturGeaendert();
}

void TStringGrid::setFixedRows(int n) {
    m_fixedRows = n;
    Q_EMIT strukturGeaendert();
}

void TStringGrid::setFixedCols(int n) {
    m_fixedCols = n;
    Q_EMIT strukturGeaendert();
}

QString TStringGrid::Cells(int col, int row) const {
    if (col < 0 || row < 0 || col >= m_zellen.size() || row >= m_zellen[col].size())
        return QString();
    return m_zellen[col][row];
}

void TStringGrid::setCells(int col, int row, const QString& text) {
    if (col < 0 || row < 0 || col >= m_cols || row >= m_rows)
        return;
    if (m_zellen.size() != m_cols)
        groesseAnpassen();
    QString& z = m_zellen[col][row];
    if (z == text)
        return;
    z = text;
    Q_EMIT zelleGeaendert(col, row);
}

void TStringGrid::setColWidths(int col, int w) {
    if (col < 0 || col >= m_cols)
        return;
    if (m_colWidths.size() != m_cols)
        groesseAnpassen();
    m_colWidths[col] = w;
    Q_EMIT strukturGeaendert();
}

void TStringGrid::setColAlignment(int col, Ausrichtung a) {
    if (col < 0 || col >= m_cols)
        return;
    if (m_align.size() != m_cols)
        groesseAnpassen();
    m_align[col] = a;
    Q_EMIT strukturGeaendert();
}

void TStringGrid::setSelection(int col, int row) {
    m_col = col;
    m_row = row;
    melden();
}

void TStringGrid::leeren() {
    for (QStringList& spalte : m_zellen)
        for (QString& z : spalte)
            z.clear();
    Q_EMIT strukturGeaendert();
}

TTimer::TTimer(const QString& name, TPlattform& plattform, QObject* parent)
    : TSteuerelement(name, parent), m_plattform(plattform) {
    connect(&m_qtimer, &QTimer::timeout, this, &TTimer::Tick);
}

void TTimer::setInterval(int ms) {
    m_interval = ms;
    anwenden();
}

void TTimer::setTimerEnabled(bool e) {
    m_aktiv = e;
    anwenden();
}

void TTimer::anwenden() {
    if (m_aktiv && m_plattform.TimerLaufen())
        m_qtimer.start(m_interval);
    else
        m_qtimer.stop();
}
