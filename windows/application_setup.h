#pragma once

// Language, fonts, the icon, and the program's own rule for ending (not Qt's last-window rule).
// Call once, after the QApplication exists.
void PrepareApplication();
