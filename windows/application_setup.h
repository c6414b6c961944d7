#pragma once

// Language, fonts, the icon, and the program's own rules for a held Enter and for ending (not Qt's
// last-window rule). Call once, after the QApplication exists.
void PrepareApplication();
