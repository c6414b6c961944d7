#pragma once

class QFont;

// "宋体" is asked for by that name and resolved to an installed Song-style CJK font.
void InstallFontSubstitutions();

// The application's default font, with fallbacks that show Simplified Chinese.
void InstallDefaultFont();

QFont SongFont(int pointSize, bool bold, bool italic);
