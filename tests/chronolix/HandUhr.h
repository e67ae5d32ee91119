#pragma once
// A steady clock the test turns by hand.

#include "chronolix/Spieluhr.h"

class THandUhr : public TZeitgeber {
public:
    TDauer Jetzt() const override { return m_jetzt; }
    void weiter(TDauer d) { m_jetzt += d; }

private:
    TDauer m_jetzt = std::chrono::hours(7);  // not zero: a clock must not rely on starting at 0
};
