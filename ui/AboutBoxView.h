#pragma once
// The about window's widgets.

#include "ui/FensterView.h"

class TAboutBox;

class TAboutBoxView : public TFensterView {
    Q_OBJECT
public:
    explicit TAboutBoxView(TAboutBox& modell);
};
