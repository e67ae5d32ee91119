/*
 * Derives two things from the abstract printer: the selected entry's name, and capability values
 * in the driver's numbering. Both are computed from the virtual Printers, PrinterIndex and
 * Geometrie.
 */
#include "printing/Drucker.h"

#include <cmath>

TDrucker::~TDrucker() = default;

QString TDrucker::DruckerName() const {
    const QStringList liste = Printers();
    const int i = PrinterIndex();
    // An index of -1, or one past the list, gives an empty name.
    return i >= 0 && i < liste.size() ? liste[i] : QString();
}

int TDrucker::GetDeviceCaps(int index) const {
    const TDruckerGeometrie g = Geometrie();
    // Converts pixels to whole millimetres: 4961 pixels at 600 ppi gives lround(210.02) = 210. A
    // ppi of 0 gives 0 instead of dividing by zero.
    const auto mm = [](int pixel, int ppi) { return ppi > 0 ? int(std::lround(pixel * 25.4 / ppi)) : 0; };
    switch (index) {
        case HORZSIZE:
            return mm(g.Bedruckbar.width(), g.PixelProInchX);
        case VERTSIZE:
            return mm(g.Bedruckbar.height(), g.PixelProInchY);
        case HORZRES:
            return g.Bedruckbar.width();
        case VERTRES:
            return g.Bedruckbar.height();
        case LOGPIXELSX:
            return g.PixelProInchX;
        case LOGPIXELSY:
            return g.PixelProInchY;
        // The physical values cover the whole sheet; HORZRES and VERTRES cover only the printable
        // area.
        case PHYSICALWIDTH:
            return g.Papier.width();
        case PHYSICALHEIGHT:
            return g.Papier.height();
        case PHYSICALOFFSETX:
            return g.Bedruckbar.left();
        case PHYSICALOFFSETY:
            return g.Bedruckbar.top();
        default:
            return 0;
    }
}
