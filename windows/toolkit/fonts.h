#pragma once

class QFont;

// "宋体" is asked for by that name and resolved to an installed Song-style CJK font.
void InstallFontSubstitutions();

// The layouts are drawn for a Song-style font of 9 points, so the desktop's own font is not used.
void InstallDefaultFont();

QFont SongFont(int pointSize, bool bold, bool italic);
