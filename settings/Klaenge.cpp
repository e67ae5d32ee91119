/*
 * Synthesises the two built-in sounds as float sample vectors, scales each to a fixed peak with
 * normalisieren and encodes it with WavDatei as a 16-bit mono PCM WAV byte array. Each generator
 * draws from its own Zufall with a fixed seed, so every call returns identical bytes.
 * KlangDateienBereitstellen hands each generator, not its bytes, to DateiAnlegenWennFehlt together
 * with the target path in the song folder.
 */
#include "settings/Klaenge.h"

#include "support/INITTools.h"

#include <QDir>
#include <algorithm>
#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;

// Fixed seed: every installation gets the same files.
class Zufall {
public:
    explicit Zufall(quint64 start) : m_s(start) {}
    // Xorshift step on 64 bits; the top 53 bits divided by 2^53 give a double in [0, 1), never 1.
    double gleich() {  // 0..1
        m_s ^= m_s << 13;
        m_s ^= m_s >> 7;
        m_s ^= m_s << 17;
        return double(m_s >> 11) / double(1ULL << 53);
    }
    double rauschen() { return 2.0 * gleich() - 1.0; }

private:
    quint64 m_s;
};

// Scales every sample so the largest magnitude becomes spitze; an all-silent buffer is left as it
// is, which avoids a division by zero.
void normalisieren(std::vector<float>& p, float spitze) {
    float max = 0.0f;
    for (float x : p)
        max = std::max(max, std::fabs(x));
    if (max > 0.0f)
        for (float& x : p)
            x *= spitze / max;
}

// Little-endian, low byte first, as RIFF needs: 0x12345678 is appended as 78 56 34 12.
void anhaengen32(QByteArray& b, quint32 w) {
    for (int i = 0; i < 4; ++i)
        b.append(char((w >> (8 * i)) & 0xFF));
}

void anhaengen16(QByteArray& b, quint16 w) {
    b.append(char(w & 0xFF));
    b.append(char(w >> 8));
}

}  // namespace

QByteArray WavDatei(const std::vector<float>& proben, int abtastrate) {
    // Two bytes per mono 16-bit sample: 3.5 s at 22050 Hz is 77175 samples, or 154350 data bytes.
    const quint32 datenBytes = quint32(proben.size() * 2);
    QByteArray b;
    b.reserve(int(44 + datenBytes));
    b.append("RIFF");
    anhaengen32(b, 36 + datenBytes);
    b.append("WAVE");
    b.append("fmt ");
    anhaengen32(b, 16);
    anhaengen16(b, 1);  // PCM
    anhaengen16(b, 1);  // mono
    anhaengen32(b, quint32(abtastrate));
    anhaengen32(b, quint32(abtastrate * 2));
    anhaengen16(b, 2);
    anhaengen16(b, 16);
    b.append("data");
    anhaengen32(b, datenBytes);
    for (float x : proben) {
        // Clipping to -1..1 first keeps the rounded value inside 16 bits, and -1 becomes -32767;
        // the qint16 cast keeps the two's-complement bit pattern for the unsigned write.
        const int wert = int(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
        anhaengen16(b, quint16(qint16(wert)));
    }
    return b;
}

QByteArray ApplausWav() {
    const int rate = cKlangAbtastrate;
    const double dauer = 3.5;
    std::vector<float> p(size_t(dauer * rate), 0.0f);
    Zufall z(0x5EEDC1A9ULL);
    // Claps arrive at random; their rate swells, holds and fades like a crowd's.
    auto klatschenProSekunde = [dauer](double t) {
        // The rate ramps up over the first 0.5 s and falls with the square of the remaining time
        // over the last 1.6 s, peaking at 70 claps a second; at t = 3.0 it is 70 × (0.5/1.6)² ≈
        // 6.8.
        const double an = std::min(1.0, t / 0.5);
        const double aus = std::clamp((dauer - t) / 1.6, 0.0, 1.0);
        return 70.0 * an * aus * aus;
    };
    double t = 0.0;
    while (t < dauer) {
        const double rateJetzt = std::max(2.0, klatschenProSekunde(t));
        // Exponentially distributed gaps give Poisson-like arrivals; the 0.999 keeps the log's
        // argument above zero, and the floor of 2 per second keeps steps finite where the rate is
        // near zero.
        t += -std::log(1.0 - z.gleich() * 0.999) / rateJetzt;
        // Draws that land where the rate is under one per second, at the very start or past the
        // end, produce no clap.
        if (klatschenProSekunde(t) < 1.0)
            continue;
        // One clap: a short burst of noise through a resonance of the hands.
        const double mitte = 700.0 + 1900.0 * z.gleich();
        const double guete = 0.92 + 0.05 * z.gleich();
        const double w = 2.0 * pi * mitte / rate;
        // A two-pole resonator with poles at radius guete and angle w; the (1 - guete) factor
        // below offsets its gain.
        const double a1 = 2.0 * guete * std::cos(w);
        const double a2 = -guete * guete;
        const double abklingen = 0.006 + 0.012 * z.gleich();
        const double staerke = 0.3 + 0.7 * z.gleich();
        const size_t start = size_t(t * rate);
        const size_t laenge = size_t(6.0 * abklingen * rate);
        double y1 = 0.0, y2 = 0.0;
        for (size_t i = 0; i < laenge && start + i < p.size(); ++i) {
            const double zeit = double(i) / rate;
            const double huelle = std::min(1.0, zeit / 0.0008) * std::exp(-zeit / abklingen);
            const double y = z.rauschen() * huelle + a1 * y1 + a2 * y2;
            y2 = y1;
            y1 = y;
            p[start + i] += float(staerke * y * (1.0 - guete));
        }
    }
    // The murmur of the hall under the claps.
    double tief = 0.0;
    for (size_t i = 0; i < p.size(); ++i) {
        const double zeit = double(i) / rate;
        tief = 0.97 * tief + 0.03 * z.rauschen();
        p[i] += float(0.04 * tief * std::min(1.0, klatschenProSekunde(zeit) / 30.0));
    }
    normalisieren(p, 0.8f);
    return WavDatei(p, rate);
}

QByteArray PfiffWav() {
    const int rate = cKlangAbtastrate;
    const double dauer = 1.2;
    std::vector<float> p(size_t(dauer * rate), 0.0f);
    Zufall z(0xF1FF0BA1ULL);
    double phase = 0.0;
    double hauch = 0.0;
    for (size_t i = 0; i < p.size(); ++i) {
        const double t = double(i) / rate;
        // The pea in the whistle rattles about 30 times a second: pitch and
        // loudness wobble with it.
        const double triller = std::sin(2.0 * pi * 31.0 * t);
        const double frequenz = 2850.0 + 170.0 * triller + 25.0 * std::sin(2.0 * pi * 3.0 * t);
        // Accumulating the phase integrates the changing frequency, so the wobble never makes the
        // waveform jump.
        phase += 2.0 * pi * frequenz / rate;
        const double ton = std::sin(phase) + 0.22 * std::sin(2.0 * phase) + 0.06 * std::sin(3.0 * phase);
        const double laut = 1.0 - 0.35 * (0.5 + 0.5 * std::sin(2.0 * pi * 31.0 * t + 1.1));
        hauch = 0.6 * hauch + 0.4 * z.rauschen();
        const double huelle = std::min(1.0, t / 0.03) * std::min(1.0, (dauer - t) / 0.08);
        p[i] = float(huelle * (laut * ton + 0.12 * hauch));
    }
    normalisieren(p, 0.7f);
    return WavDatei(p, rate);
}

bool KlangDateienBereitstellen(const QString& songOrdner, QString* fehler) {
    const std::pair<QString, QByteArray (*)()> dateien[] = {{cStartSongDatei, &ApplausWav}, {cAnpfiffDatei, &PfiffWav}};
    bool ok = true;
    for (const auto& [name, erzeugen] : dateien)
        ok = DateiAnlegenWennFehlt(QDir(songOrdner).filePath(name), erzeugen, fehler) && ok;
    return ok;
}
