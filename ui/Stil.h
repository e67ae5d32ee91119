#pragma once
// The program's widget style: the system's, with the arrows of the main
// window's calendar read straight from their PNG files. The style would let
// Qt guess their format, and guessing loads every image-format plugin (SVG,
// GIF, ICO, JPEG with their libraries) before the main window can show.

// Replaces the application's style by itself with those arrows; the look stays.
void StilEinsetzen();
