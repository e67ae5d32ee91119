#pragma once
// The splash window: borderless, on top, centred.

#include "ui/FensterView.h"

class TIntroFenster;

class TIntroView : public TFensterView {
    Q_OBJECT
public:
    explicit TIntroView(TIntroFenster& modell);
};
