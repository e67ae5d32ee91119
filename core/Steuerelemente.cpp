/*
 * Holds the state of form controls without any widgets. Setters store a value through aendern or
 * melden so that views learn of it. Value setters call OnClick or OnChange only when the value
 * changes, not when it is set to what it already was. List-like controls keep their index in range
 * and use -1 for no selection. The grid stores its text per column and reports cell edits and
 * structural changes by separate signals. The timer runs its QTimer only while it is active and
 * the platform allows timers.
 */
#include "core/Steuerelemente.h"

#include <algorithm>

TSteuerelement::TSteuerelement(const QString& name, QObject* parent) : QObject(parent) {
    setObjectName(name);
}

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

void TSteuerelement::setGeometrie(int left, int top, int width, int height) {
    // All four values give a single notification, and none at all when nothing differs.
    if (m_left == left && m_top == top && m_width == width && m_height == height)
        return;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    melden();
}

void TLabel::setBold(bool b) {
    aendern(m_bold, b);
}

void TCheckBox::setChecked(bool c) {
    if (!aendern(m_checked, c))
        return;
    if (OnClick)
        OnClick();
}

void TSpinEdit::setValue(int v) {
    // Clamps only while the range is valid: with min 1 and max 10, 12 becomes 10; with min 5 and
    // max 0 any value passes.
    if (m_max >= m_min)
        v = qBound(m_min, v, m_max);
    // A value clamped to the current one counts as no change, so OnChange stays silent.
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

void TEdit::setPasswordChar(QChar c) {
    aendern(m_passwordChar, c);
}

void TButton::setFontColor(TColor c) {
    aendern(m_fontColor, c);
}

void TLabel::setFontColor(TColor c) {
    aendern(m_fontColor, c);
}

void TLabel::setColor(TColor c) {
    aendern(m_color, c);
}

void TRadioGroup::setItems(const QStringList& items) {
    m_items = items;
    // An index still inside the new list is kept, otherwise it becomes -1; OnClick is not called
    // either way.
    if (m_index >= m_items.size())
        m_index = -1;
    melden();
}

void TRadioGroup::setItemIndex(int i) {
    // Anything below -1 or past the end means no selection.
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
    // A positive maximum truncates: with 3, "Abcdef" becomes "Abc".
    const QString t = m_maxLength > 0 ? text.left(m_maxLength) : text;
    if (m_text == t)
        return;
    m_text = t;
    // The index follows an exact, case-sensitive match and is -1 when the text is not an item.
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
    // Values outside 0 to 100 are pinned to the nearest end.
    p = qBound(0, p, 100);
    aendern(m_position, p);
}

TStatusBar::TStatusBar(const QString& name, int panels, QObject* parent) : TSteuerelement(name, parent) {
    // The panel count is fixed here; setPanel ignores indexes beyond it.
    for (int i = 0; i < panels; ++i)
        m_panels.append(QString());
}

void TStatusBar::setPanel(int i, const QString& text) {
    if (i < 0 || i >= m_panels.size() || m_panels[i] == text)
        return;
    m_panels[i] = text;
    melden();
}

// Storage is m_zellen[col][row]. Growing keeps existing cells, new columns get width 64 and left
// alignment, and shrinking drops the trailing ones.
void TStringGrid::groesseAnpassen() {
    m_zellen.resize(m_cols);
    for (QStringList& spalte : m_zellen)
        spalte.resize(m_rows);
    m_colWidths.resize(m_cols, 64);
    m_align.resize(m_cols, Ausrichtung::Links);
}

void TStringGrid::setColCount(int n) {
    n = qMax(1, n);
    // The size check lets the first call build the storage even when m_cols already holds n.
    if (n == m_cols && m_zellen.size() == n)
        return;
    m_cols = n;
    groesseAnpassen();
    Q_EMIT strukturGeaendert();
}

void TStringGrid::setRowCount(int n) {
    n = qMax(1, n);
    // Compares the length of the first column, because every column has m_rows cells after
    // groesseAnpassen.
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
    // Checks against the stored cells, not the counts, so reading never indexes past the storage.
    if (col < 0 || row < 0 || col >= m_zellen.size() || row >= m_zellen[col].size())
        return QString();
    return m_zellen[col][row];
}

void TStringGrid::setCells(int col, int row, const QString& text) {
    if (col < 0 || row < 0 || col >= m_cols || row >= m_rows)
        return;
    // Writes before the storage exists build it first; an unchanged text sends no signal.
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

void TStringGrid::setSpaltenAusrichtung(int col, Ausrichtung a) {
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
    // Keeps the size and clears every cell, with one structure signal instead of one per cell.
    for (QStringList& spalte : m_zellen)
        for (QString& z : spalte)
            z.clear();
    Q_EMIT strukturGeaendert();
}

TTimer::TTimer(const QString& name, TPlattform& plattform, QObject* parent)
    : TSteuerelement(name, parent), m_plattform(plattform) {
    // Each QTimer timeout runs Ausloesen.
    connect(&m_qtimer, &QTimer::timeout, this, &TTimer::Ausloesen);
}

void TTimer::setInterval(int ms) {
    m_interval = ms;
    anwenden();
}

void TTimer::setAktiv(bool e) {
    m_aktiv = e;
    anwenden();
}

void TTimer::anwenden() {
    // QTimer::start restarts a running timer, so changing the interval while active begins a fresh
    // countdown.
    if (m_aktiv && m_plattform.TimerLaufen())
        m_qtimer.start(m_interval);
    else
        m_qtimer.stop();
}

namespace {
bool sortiertVor(const QString& a, const QString& b) {
    const int c = a.toLower().localeAwareCompare(b.toLower());
    // Case-insensitive, locale-aware order with the plain comparison breaking ties, so "ABC"
    // always comes before "abc".
    return c != 0 ? c < 0 : a < b;
}
}  // namespace

void TListBox::setItems(const QStringList& items) {
    m_items = items;
    if (m_sorted)
        std::stable_sort(m_items.begin(), m_items.end(), sortiertVor);
    // Replacing the items drops every selection and the index.
    m_selected = QVector<bool>(m_items.size(), false);
    m_index = -1;
    melden();
}

void TListBox::setSorted(bool s) {
    if (m_sorted == s)
        return;
    m_sorted = s;
    // Turning sorting on re-sorts the current items and clears the selection; turning it off keeps
    // their present order.
    if (s)
        setItems(m_items);
    else
        melden();
}

void TListBox::setMultiSelect(bool m) {
    aendern(m_multi, m);
}

void TListBox::setItemIndex(int i) {
    if (i < -1 || i >= m_items.size())
        i = -1;
    // Selects at most one item, even in multi-select mode.
    m_selected.fill(false);
    if (i >= 0)
        m_selected[i] = true;
    m_index = i;
    melden();
}

void TListBox::setSelected(int i, bool s) {
    if (i < 0 || i >= m_items.size())
        return;
    if (!m_multi) {
        // Without multi-select, deselecting any item clears the whole selection.
        setItemIndex(s ? i : -1);
        return;
    }
    m_selected[i] = s;
    m_index = i;
    melden();
}

int TListBox::SelCount() const {
    return int(std::count(m_selected.begin(), m_selected.end(), true));
}

int TListBox::Add(const QString& s) {
    qsizetype pos = m_items.size();
    // upper_bound puts a new item after equal ones, so equals keep the order they were added in.
    if (m_sorted)
        pos = std::upper_bound(m_items.begin(), m_items.end(), s, sortiertVor) - m_items.begin();
    m_items.insert(pos, s);
    m_selected.insert(pos, false);
    // Example: items "a", "c" with index 1; adding "b" inserts at 1 and the index moves to 2.
    if (m_index >= pos)
        ++m_index;
    melden();
    return int(pos);
}

void TListBox::Delete(int i) {
    if (i < 0 || i >= m_items.size())
        return;
    m_items.removeAt(i);
    m_selected.removeAt(i);
    // Deleting the selected item clears the index; later items shift down by one.
    if (m_index == i)
        m_index = -1;
    else if (m_index > i)
        --m_index;
    melden();
}

void TListBox::Exchange(int i, int j) {
    if (i < 0 || j < 0 || i >= m_items.size() || j >= m_items.size() || i == j)
        return;
    m_items.swapItemsAt(i, j);
    // Selection flags travel with their items and the index follows its item.
    std::swap(m_selected[i], m_selected[j]);
    if (m_index == i)
        m_index = j;
    else if (m_index == j)
        m_index = i;
    melden();
}

int TListBox::IndexOf(const QString& s, Qt::CaseSensitivity cs) const {
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].compare(s, cs) == 0)
            return i;
    return -1;
}

void TPageControl::setSeiten(const QStringList& captions) {
    m_captions = captions;
    // Every page starts selectable, and the first one is active (-1 when there are none).
    m_waehlbar = QVector<bool>(captions.size(), true);
    m_aktiv = captions.isEmpty() ? -1 : 0;
    melden();
}

void TPageControl::setSeitenCaption(int i, const QString& c) {
    if (i < 0 || i >= m_captions.size() || m_captions[i] == c)
        return;
    m_captions[i] = c;
    melden();
}

void TPageControl::setSeiteWaehlbar(int i, bool w) {
    if (i < 0 || i >= m_waehlbar.size() || m_waehlbar[i] == w)
        return;
    m_waehlbar[i] = w;
    melden();
}

bool TPageControl::setActivePageIndex(int i) {
    // A page that SeiteWaehlbar refuses leaves the active page unchanged.
    if (!SeiteWaehlbar(i))
        return false;
    aendern(m_aktiv, i);
    return true;
}
