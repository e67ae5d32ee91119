/*
 * Turns a typed result into two goal counts and, where the caller asks for it, a shoot-out.
 * zerlegen cuts a trailing bracketed shoot-out off, rewrites two bare numbers into the colon form
 * and converts the text on both sides of the first colon; gueltig then judges the pieces.
 * ErgebnisLesen is the core without a message that the other readers share: ErgebnissZerlegen adds
 * the empty case and the error message, and IstErgebnis only asks whether a text reads as a
 * result.
 */
#include "results/Ergebniszerlegung.h"

#include "support/Dienste.h"

#include <QRegularExpression>

namespace {

// okHeim and okGast stay false when no colon is found, so such a text never passes gueltig;
// elfUngueltig marks a bracket that could not be read as a shoot-out.
struct tZerlegung {
    bool okHeim = false;
    bool okGast = false;
    tElfmeter elf;
    bool elfUngueltig = false;
};

// "3-1" and "3 1" are how a result is often typed or pasted; both mean "3 : 1".
// Only two bare numbers qualify, so anything else keeps its old reading.
QString MitDoppelpunkt(const QString& tore) {
    if (tore.contains(u':'))
        return tore;
    static const QRegularExpression zweiZahlen(QStringLiteral("^\\s*(\\d+)\\s*(?:-|\\s)\\s*(\\d+)\\s*$"));
    const QRegularExpressionMatch m = zweiZahlen.match(tore);
    if (!m.hasMatch())
        return tore;
    return m.captured(1) + QStringLiteral(" : ") + m.captured(2);
}

// "(4:3)" at the end of a result, blanks anywhere.
const QRegularExpression& elfmeterMuster() {
    static const QRegularExpression muster(QStringLiteral("\\(\\s*(\\d+)\\s*:\\s*(\\d+)\\s*\\)\\s*$"));
    return muster;
}

tZerlegung zerlegen(const QString& ErgebStr, int& ErgebHeim, int& ErgebGast, bool mitElfmeter) {
    tZerlegung z;
    QString text = ErgebStr;
    // Without mitElfmeter a bracket stays in the text and spoils the guest number. A bracket that
    // does not close the text as a shoot-out, as in "2:2 (4:3) x", marks the result invalid.
    if (mitElfmeter && text.contains(u'(')) {
        const QRegularExpressionMatch m = elfmeterMuster().match(text);
        if (m.hasMatch()) {
            bool okHeim = false, okGast = false;
            z.elf.Heim = m.captured(1).toInt(&okHeim);
            z.elf.Gast = m.captured(2).toInt(&okGast);
            // A number too long for an int must not read as 0.
            z.elfUngueltig = !okHeim || !okGast;
            // The goals part is the text before the bracket: "2 : 2 (4:3)" goes on as "2 : 2 ".
            text = text.left(m.capturedStart());
        } else {
            z.elfUngueltig = true;
        }
    }
    text = MitDoppelpunkt(text);
    // Only the first colon splits the text: in "1:2:3" the guest part "2:3" fails to convert.
    const qsizetype doppelpunkt = text.indexOf(u':');
    if (doppelpunkt >= 0) {
        ErgebHeim = text.left(doppelpunkt).trimmed().toInt(&z.okHeim, 10);
        ErgebGast = text.mid(doppelpunkt + 1).trimmed().toInt(&z.okGast, 10);
    }
    return z;
}

bool gueltig(const tZerlegung& z, int heim, int gast) {
    if (!z.okHeim || !z.okGast || !ToreMoeglich(heim, gast) || z.elfUngueltig)
        return false;
    if (z.elf.Vorhanden() && !ToreMoeglich(z.elf.Heim, z.elf.Gast))
        return false;
    // A shoot-out decides a draw only, and it has a winner.
    return !z.elf.Vorhanden() || (heim == gast && z.elf.Heim != z.elf.Gast);
}

}  // namespace

bool ToreMoeglich(int heim, int gast) {
    return heim >= 0 && gast >= 0 && heim <= cHoechsteTorzahl && gast <= cHoechsteTorzahl;
}

bool ErgebnisLesen(const QString& ErgebStr, int& ErgebHeim, int& ErgebGast, tElfmeter* elf) {
    // Reset first, so a rejected text leaves an empty shoot-out rather than one from an earlier
    // call.
    if (elf)
        *elf = tElfmeter{};
    const tZerlegung z = zerlegen(ErgebStr, ErgebHeim, ErgebGast, elf != nullptr);
    if (!gueltig(z, ErgebHeim, ErgebGast))
        return false;
    if (elf)
        *elf = z.elf;
    return true;
}

bool ErgebnissZerlegen(TDienste& d, const QString& ErgebStr, int& ErgebHeim, int& ErgebGast, tElfmeter* elf) {
    // A text of blanks only also counts as not played and shows no message.
    if (ErgebStr.trimmed().isEmpty()) {
        if (elf)
            *elf = tElfmeter{};
        return false;
    }
    if (ErgebnisLesen(ErgebStr, ErgebHeim, ErgebGast, elf))
        return true;
    d.Meldung(QStringLiteral("Fehler im Ergebnis: ") + ErgebStr, TMsgDlgType::mtError, mbOK,
              QStringLiteral("ErgebnislisteDlg"));
    return false;
}

bool IstErgebnis(const QString& ErgebStr, bool mitElfmeter) {
    int heim = -1, gast = -1;
    tElfmeter elf;
    return ErgebnisLesen(ErgebStr, heim, gast, mitElfmeter ? &elf : nullptr);
}

QString ErgebnisOhneElfmeter(const QString& ErgebStr) {
    const QRegularExpressionMatch m = elfmeterMuster().match(ErgebStr);
    // Only the bracket is matched here; the goals in front of it are not read or checked.
    return m.hasMatch() ? ErgebStr.left(m.capturedStart()).trimmed() : ErgebStr;
}

bool HeimKommtWeiter(int heim, int gast, const tElfmeter& elf) {
    if (heim != gast)
        return heim > gast;
    // A draw with no shoot-out gives false, so the guest goes on.
    return elf.Vorhanden() && elf.Heim > elf.Gast;
}
