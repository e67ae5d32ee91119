#pragma once
// The view of each window model.

class TForm;
class QWidget;

// Creates the view for a window model (or nothing for models without one).
QWidget* AnsichtFuer(TForm& fenster);
