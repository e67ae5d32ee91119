#pragma once
// The figures every benchmark prints about a series of runs.

#include <algorithm>
#include <vector>

struct TStreuung {
    double median, minimum, maximum;
};

// Median (of an even count the upper middle value), fastest and slowest run; at least one run.
inline TStreuung Streuung(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    return {werte[werte.size() / 2], werte.front(), werte.back()};
}

inline double median(std::vector<double> werte) {
    return Streuung(std::move(werte)).median;
}
