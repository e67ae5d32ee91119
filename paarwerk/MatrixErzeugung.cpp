#include "paarwerk/MatrixErzeugung.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

struct tPaar {
    int a, b;  // 0-based teams, a < b
};

// Depth-first search for an order in which every team rests at least `pause`
// matches between two games. Candidates come in the order of the longest
// waiting teams, which finds an order at once for most sizes; the node budget
// keeps an impossible rest from costing more than a moment (and the result
// stays the same on every machine, since it counts nodes, not time).
class TReihenfolgeSuche {
public:
    TReihenfolgeSuche(int n, int pause, long budget) : m_n(n), m_pause(pause), m_budget(budget) {
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                m_paare.push_back({a, b});
        m_benutzt.assign(m_paare.size(), false);
        m_letztes.assign(size_t(n), -1000);
        m_offen.assign(size_t(n), n - 1);
    }

    bool suchen() { return schritt(0); }
    const std::vector<int>& Reihenfolge() const { return m_reihenfolge; }

private:
    int fruehestens(int team, int platz) const { return std::max(platz, m_letztes[size_t(team)] + m_pause + 1); }

    // Every team must still fit its open games into the remaining places.
    bool machbar(int platz) const {
        const int q = int(m_paare.size());
        for (int t = 0; t < m_n; ++t) {
            const int offen = m_offen[size_t(t)];
            if (offen > 0 && fruehestens(t, platz) + (offen - 1) * (m_pause + 1) > q - 1)
                return false;
        }
        return true;
    }

    bool schritt(int platz) {
        if (platz == int(m_paare.size()))
            return true;
        if (--m_budget < 0 || !machbar(platz))
            return false;
        std::vector<int> kandidaten;
        for (size_t i = 0; i < m_paare.size(); ++i)
            if (!m_benutzt[i] && fruehestens(m_paare[i].a, platz) == platz && fruehestens(m_paare[i].b, platz) == platz)
                kandidaten.push_back(int(i));
        std::stable_sort(kandidaten.begin(), kandidaten.end(), [this](int x, int y) {
            const tPaar& p = m_paare[size_t(x)];
            const tPaar& r = m_paare[size_t(y)];
            const int wartenP = m_letztes[size_t(p.a)] + m_letztes[size_t(p.b)];
            const int wartenR = m_letztes[size_t(r.a)] + m_letztes[size_t(r.b)];
            if (wartenP != wartenR)
                return wartenP < wartenR;
            return m_offen[size_t(p.a)] + m_offen[size_t(p.b)] > m_offen[size_t(r.a)] + m_offen[size_t(r.b)];
        });
        for (const int i : kandidaten) {
            const tPaar& p = m_paare[size_t(i)];
            const int altA = m_letztes[size_t(p.a)], altB = m_letztes[size_t(p.b)];
            m_benutzt[size_t(i)] = true;
            m_letztes[size_t(p.a)] = m_letztes[size_t(p.b)] = platz;
            --m_offen[size_t(p.a)];
            --m_offen[size_t(p.b)];
            m_reihenfolge.push_back(i);
            if (schritt(platz + 1))
                return true;
            m_reihenfolge.pop_back();
            ++m_offen[size_t(p.a)];
            ++m_offen[size_t(p.b)];
            m_letztes[size_t(p.a)] = altA;
            m_letztes[size_t(p.b)] = altB;
            m_benutzt[size_t(i)] = false;
            if (m_budget < 0)
                return false;
        }
        return false;
    }

public:
    const std::vector<tPaar>& Paare() const { return m_paare; }

private:
    int m_n, m_pause;
    long m_budget;
    std::vector<tPaar> m_paare;
    std::vector<bool> m_benutzt;
    std::vector<int> m_letztes, m_offen, m_reihenfolge;
};

// The most a rest can be: with an odd n the matches of a window must leave
// out one team; with an even n a window covering all teams would have to
// repeat itself, so one match less.
int obereGrenze(int n) {
    return n % 2 ? (n - 3) / 2 : n / 2 - 2;
}

constexpr long cBudget = 200000;

struct tOrdnung {
    std::vector<tPaar> spiele;
    int pause = 0;
};

tOrdnung ordnungSuchen(int n) {
    for (int pause = obereGrenze(n); pause > 0; --pause) {
        TReihenfolgeSuche suche(n, pause, cBudget);
        if (suche.suchen()) {
            tOrdnung o{{}, pause};
            for (const int i : suche.Reihenfolge())
                o.spiele.push_back(suche.Paare()[size_t(i)]);
            return o;
        }
    }
    TReihenfolgeSuche suche(n, 0, cBudget);
    suche.suchen();  // without a rest every order of the pairs will do
    tOrdnung o;
    for (const int i : suche.Reihenfolge())
        o.spiele.push_back(suche.Paare()[size_t(i)]);
    return o;
}

// Home team of a pairing so that every team has as many home as guest games
// (odd n) or one more of either (even n): among the first m (odd) teams, a
// team is at home against the (m-1)/2 teams that follow it in a circle; the
// last team of an even group alternates.
bool istHeim(int n, int a, int b) {
    const int m = n % 2 ? n : n - 1;
    if (b == m)
        return a % 2 == 0;
    return (b - a + m) % m <= (m - 1) / 2;
}

// Referees: a flow of matches to teams, each team taking at most its share,
// the shares as even as they can be. Edges first only to teams resting before
// and after the match, then to any team not playing in it.
class TSchiriVerteilung {
public:
    TSchiriVerteilung(int n, const std::vector<tPaar>& spiele) : m_n(n), m_spiele(spiele) {}

    std::vector<int> verteilen() {
        for (const bool mitRuhe : {true, false})
            if (versuchen(mitRuhe))
                return m_schiri;
        return m_schiri;
    }

private:
    bool spielt(size_t k, int t) const { return k < m_spiele.size() && (m_spiele[k].a == t || m_spiele[k].b == t); }

    bool erlaubt(size_t k, int t, bool mitRuhe) const {
        if (spielt(k, t))
            return false;
        return !mitRuhe || ((k == 0 || !spielt(k - 1, t)) && !spielt(k + 1, t));
    }

    bool versuchen(bool mitRuhe) {
        const size_t q = m_spiele.size();
        m_mitRuhe = mitRuhe;
        m_schiri.assign(q, -1);
        // The larger shares (an even group has some) go to the teams with more
        // home games, so no team is both guest more often and whistles more.
        std::vector<int> heim(size_t(m_n), 0);
        std::vector<int> reihe(heim.size());
        for (const tPaar& p : m_spiele)
            ++heim[size_t(istHeim(m_n, p.a, p.b) ? p.a : p.b)];
        for (int t = 0; t < m_n; ++t)
            reihe[size_t(t)] = t;
        std::stable_sort(reihe.begin(), reihe.end(),
                         [&heim](int x, int y) { return heim[size_t(x)] > heim[size_t(y)]; });
        m_anteil.assign(size_t(m_n), int(q) / m_n);
        for (int i = 0; i < int(q) % m_n; ++i)
            ++m_anteil[size_t(reihe[size_t(i)])];
        m_zugeteilt.assign(size_t(m_n), {});
        for (size_t k = 0; k < q; ++k) {
            m_gesehen.assign(size_t(m_n), false);
            if (!erweitern(k))
                return false;
        }
        return true;
    }

    // Augmenting path from match k (Kuhn's matching with team capacities).
    bool erweitern(size_t k) {
        for (int t = 0; t < m_n; ++t) {
            if (!erlaubt(k, t, m_mitRuhe) || m_gesehen[size_t(t)])
                continue;
            m_gesehen[size_t(t)] = true;
            auto& liste = m_zugeteilt[size_t(t)];
            if (int(liste.size()) < m_anteil[size_t(t)]) {
                liste.push_back(k);
                m_schiri[k] = t;
                return true;
            }
            for (size_t& anderes : liste) {
                const size_t alt = anderes;
                if (erweitern(alt)) {
                    anderes = k;
                    m_schiri[k] = t;
                    return true;
                }
            }
        }
        return false;
    }

    int m_n;
    const std::vector<tPaar>& m_spiele;
    bool m_mitRuhe = true;
    std::vector<int> m_schiri, m_anteil;
    std::vector<std::vector<size_t>> m_zugeteilt;
    std::vector<bool> m_gesehen;
};

}  // namespace

tSpielmatrix MatrixErzeugen(int n) {
    tSpielmatrix m;
    m.n = n;
    if (n < cMinErzeugen || n > cMaxGruppe)
        return m;
    const tOrdnung o = ordnungSuchen(n);
    const std::vector<int> schiri = TSchiriVerteilung(n, o.spiele).verteilen();
    for (size_t k = 0; k < o.spiele.size(); ++k) {
        const tPaar& p = o.spiele[k];
        const bool heimA = istHeim(n, p.a, p.b);
        m.Spiele.append({QString::number((heimA ? p.a : p.b) + 1), QString::number((heimA ? p.b : p.a) + 1),
                         QString::number(schiri[k] + 1)});
    }
    return m;
}

int ErzeugtePause(int n) {
    return n < cMinErzeugen || n > cMaxGruppe ? 0 : ordnungSuchen(n).pause;
}
