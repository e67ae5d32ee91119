#pragma once
// The controls of the window models: plain state plus the change handler the
// window installs. Setting a value from code runs the handler exactly as a user
// change would; views listen to `geaendert` and write back through the setters.

#include "support/Plattform.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <functional>

using THandler = std::function<void()>;

class TSteuerelement : public QObject {
    Q_OBJECT
public:
    explicit TSteuerelement(const QString& name, QObject* parent = nullptr);

    bool Enabled() const { return m_enabled; }
    void setEnabled(bool e);
    bool Visible() const { return m_visible; }
    void setVisible(bool v);
    QString Hint() const { return m_hint; }
    void setHint(const QString& h);
    QString Caption() const { return m_caption; }
    void setCaption(const QString& c);
    // Position and size in window pixels, for windows whose layout the model
    // computes (rows of labels, grids placed on the screen).
    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void setGeometrie(int left, int top, int width, int height);
    int Unten() const { return m_top + m_height; }
    int Rechts() const { return m_left + m_width; }
    int Tag = 0;

Q_SIGNALS:
    void geaendert();

protected:
    void melden() { Q_EMIT geaendert(); }
    // Sets a property and tells the views; false when nothing changed.
    template <class T>
    bool aendern(T& feld, const T& wert) {
        if (feld == wert)
            return false;
        feld = wert;
        melden();
        return true;
    }

private:
    bool m_enabled = true;
    bool m_visible = true;
    QString m_hint;
    QString m_caption;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
};

class TCheckBox : public TSteuerelement {
    Q_OBJECT
public:
    using TSteuerelement::TSteuerelement;
    bool Checked() const { return m_checked; }
    // Runs OnClick when the state changes.
    void setChecked(bool c);
    // The user's click: toggles.
    void Click() { setChecked(!m_checked); }
    THandler OnClick;

private:
    bool m_checked = false;
};

class TSpinEdit : public TSteuerelement {
    Q_OBJECT
public:
    using TSteuerelement::TSteuerelement;
    int Value() const { return m_value; }
    // Keeps the value inside the range (the nearer bound); runs OnChange on a change.
    void setValue(int v);
    int MinValue() const { return m_min; }
    int MaxValue() const { return m_max; }
    // Bounds do not move the value; callers lower it where the window says so.
    void setMinValue(int v);
    void setMaxValue(int v);
    int Increment() const { return m_increment; }
    void setIncrement(int i);
    THandler OnChange;

private:
    int m_value = 0;
    int m_min = 0;
    int m_max = 100;
    int m_increment = 1;
};

class TEdit : public TSteuerelement {
    Q_OBJECT
public:
    using TSteuerelement::TSteuerelement;
    QString Text() const { return m_text; }
    void setText(const QString& t);
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int n);
    TColor Color() const { return m_color; }
    void setColor(TColor c);
    TColor FontColor() const { return m_fontColor; }
    void setFontColor(TColor c);
    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool r);
    // The field's font as a font string ("Arial,8,0,$00000000"); empty = the view's own.
    QString FontStr() const { return m_fontStr; }
    void setFontStr(const QString& f);
    // Shown in place of every character (passwords); a null character shows the text.
    QChar PasswordChar() const { return m_passwordChar; }
    void setPasswordChar(QChar c);
    THandler OnChange;

private:
    QString m_text;
    QChar m_passwordChar;
    int m_maxLength = 0;
    TColor m_color = 0xFFFFFF;
    TColor m_fontColor = 0x000000;
    bool m_readOnly = false;
    QString m_fontStr;
};

class TLabel : public TSteuerelement {
    Q_OBJECT
public:
    using TSteuerelement::TSteuerelement;
    TColor FontColor() const { return m_fontColor; }
    void setFontColor(TColor c);
    bool Bold() const { return m_bold; }
    void setBold(bool b);
    TColor Color() const { return m_color; }
    void setColor(TColor c);
    void Click() {
        if (OnClick)
            OnClick();
    }
    THandler OnClick;

private:
    TColor m_fontColor = 0x000000;
    TColor m_color = -1;  // -1: the parent's colour
    bool m_bold = false;
};

class TButton : public TSteuerelement {
    Q_OBJECT
public:
    using TSteuerelement::TSteuerelement;
    void Click() {
        if (Enabled() && OnClick)
            OnClick();
    }
    TColor FontColor() const { return m_fontColor; }
    void setFontColor(TColor c);
    THandler OnClick;

private:
    TColor m_fontColor = 0x000000;
};

class TRadioGroup : public TSteuerelement {
    Q_OBJECT
public:
    using TSteuerelement::TSteuerelement;
    QStringList Items() const { return m_items; }
    void setItems(const QStringList& items);
    int ItemIndex() const { return m_index; }
    // Runs OnClick when the index changes.
    void setItemIndex(int i);
    THandler OnClick;

private:
    QStringList m_items;
    int m_index = -1;
};

// Combo boxes and list boxes: items, selected index and the shown text.
class TListe : public TSteuerelement {
    Q_OBJECT
public:
    using TSteuerelement::TSteuerelement;
    QStringList Items() const { return m_items; }
    void setItems(const QStringList& items);
    int ItemIndex() const { return m_index; }
    void setItemIndex(int i);
    QString Text() const { return m_text; }
    // Typed text of an editable list; longer than MaxLength is cut.
    void setText(const QString& t);
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int n);
    THandler OnChange;

private:
    QStringList m_items;
    int m_index = -1;
    QString m_text;
    int m_maxLength = 0;
};

// Date and time pickers and calendars: one day-count value.
class TDatumsFeld : public TSteuerelement {
    Q_OBJECT
public:
    using TSteuerelement::TSteuerelement;
    double Wert() const { return m_wert; }
    void setWert(double w);
    THandler OnChange;

private:
    double m_wert = 0.0;
};

// A picture shown from a file.
class TImage : public TSteuerelement {
    Q_OBJECT
public:
    using TSteuerelement::TSteuerelement;
    QString Datei() const { return m_datei; }
    void setDatei(const QString& d);

private:
    QString m_datei;
};

class TProgressBar : public TSteuerelement {
    Q_OBJECT
public:
    using TSteuerelement::TSteuerelement;
    int Position() const { return m_position; }
    void setPosition(int p);

private:
    int m_position = 0;
};

class TStatusBar : public TSteuerelement {
    Q_OBJECT
public:
    TStatusBar(const QString& name, int panels, QObject* parent = nullptr);
    QString Panel(int i) const { return m_panels.value(i); }
    void setPanel(int i, const QString& text);
    int PanelCount() const { return int(m_panels.size()); }

private:
    QStringList m_panels;
};

// A string grid: cells [col][row] of text, column widths and per-column alignment.
class TStringGrid : public TSteuerelement {
    Q_OBJECT
public:
    enum class Ausrichtung { Links, Mitte, Rechts };
    using TSteuerelement::TSteuerelement;

    int ColCount() const { return m_cols; }
    int RowCount() const { return m_rows; }
    void setColCount(int n);
    void setRowCount(int n);
    int FixedRows() const { return m_fixedRows; }
    int FixedCols() const { return m_fixedCols; }
    void setFixedRows(int n);
    void setFixedCols(int n);
    QString Cells(int col, int row) const;
    void setCells(int col, int row, const QString& text);
    int ColWidths(int col) const { return m_colWidths.value(col, 64); }
    void setColWidths(int col, int w);
    Ausrichtung SpaltenAusrichtung(int col) const { return m_align.value(col, Ausrichtung::Links); }
    void setSpaltenAusrichtung(int col, Ausrichtung a);
    int Row() const { return m_row; }
    int Col() const { return m_col; }
    void setSelection(int col, int row);
    void leeren();

Q_SIGNALS:
    void zelleGeaendert(int col, int row);
    void strukturGeaendert();

private:
    void groesseAnpassen();
    int m_cols = 5;
    int m_rows = 5;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_row = 1;
    int m_col = 1;
    QVector<QStringList> m_zellen;  // [col][row]
    QVector<int> m_colWidths;
    QVector<Ausrichtung> m_align;
};

// A timer of a window model. It runs on the event loop only where the platform
// has one (the GUI); tests call Ausloesen() by hand.
class TTimer : public TSteuerelement {
    Q_OBJECT
public:
    TTimer(const QString& name, TPlattform& plattform, QObject* parent = nullptr);
    int Interval() const { return m_interval; }
    void setInterval(int ms);
    bool Aktiv() const { return m_aktiv; }
    void setAktiv(bool e);
    int Tag = 0;
    void Ausloesen() {
        if (OnTimer)
            OnTimer();
    }
    THandler OnTimer;

private:
    void anwenden();
    TPlattform& m_plattform;
    QTimer m_qtimer;
    int m_interval = 1000;
    bool m_aktiv = false;
};

// List boxes: items, optionally kept sorted the way the toolkit sorts (without
// regard to case), with one or, when MultiSelect, several selected entries.
class TListBox : public TSteuerelement {
    Q_OBJECT
public:
    using TSteuerelement::TSteuerelement;
    QStringList Items() const { return m_items; }
    // Replaces the items (sorted when Sorted); clears the selection.
    void setItems(const QStringList& items);
    int Count() const { return int(m_items.size()); }
    QString Item(int i) const { return m_items.value(i); }
    bool Sorted() const { return m_sorted; }
    void setSorted(bool s);
    bool MultiSelect() const { return m_multi; }
    void setMultiSelect(bool m);
    // The focused entry; with a single selection also the selected one.
    int ItemIndex() const { return m_index; }
    void setItemIndex(int i);
    bool Selected(int i) const { return i >= 0 && i < m_selected.size() && m_selected[i]; }
    // With MultiSelect toggles one entry's mark; otherwise selects it alone.
    void setSelected(int i, bool s);
    int SelCount() const;
    // Adds an item at its sorted place (or at the end); returns its index.
    int Add(const QString& s);
    void Delete(int i);
    void Exchange(int i, int j);
    int IndexOf(const QString& s, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;

private:
    QStringList m_items;
    QVector<bool> m_selected;
    int m_index = -1;
    bool m_sorted = false;
    bool m_multi = false;
};

// Tab pages: captions, which pages can be selected, and the active page.
class TPageControl : public TSteuerelement {
    Q_OBJECT
public:
    using TSteuerelement::TSteuerelement;
    void setSeiten(const QStringList& captions);
    int SeitenAnzahl() const { return int(m_captions.size()); }
    QString SeitenCaption(int i) const { return m_captions.value(i); }
    void setSeitenCaption(int i, const QString& c);
    bool SeiteWaehlbar(int i) const { return i >= 0 && i < m_waehlbar.size() && m_waehlbar[i]; }
    void setSeiteWaehlbar(int i, bool w);
    int ActivePageIndex() const { return m_aktiv; }
    // A page that cannot be selected stays unselected; false then.
    bool setActivePageIndex(int i);

private:
    QStringList m_captions;
    QVector<bool> m_waehlbar;
    int m_aktiv = 0;
};
