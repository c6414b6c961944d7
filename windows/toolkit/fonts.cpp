/*
 * Ties the Song family name to a list of CJK fonts and builds fonts from either.
 */
#include "windows/toolkit/fonts.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

namespace {

const QString SongFamily = QStringLiteral("宋体");

// The order is the preference: Qt takes the first family that is installed.
QStringList CjkFallbacks()
{
    return {QStringLiteral("AR PL UMing CN"),      QStringLiteral("Noto Serif CJK SC"),
            QStringLiteral("Noto Sans CJK SC"),    QStringLiteral("WenQuanYi Zen Hei"),
            QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("AR PL UKai CN")};
}

}  // namespace

void InstallFontSubstitutions()
{
    QFont::insertSubstitutions(SongFamily, CjkFallbacks());
}

void InstallDefaultFont()
{
    const QFont font(CjkFallbacks(), 9, QFont::Normal);
    QApplication::setFont(font);
}

// Relies on InstallFontSubstitutions where the named family is missing.
QFont SongFont(int pointSize, bool bold, bool italic)
{
    return QFont(SongFamily, pointSize, bold ? QFont::Bold : QFont::Normal, italic);
}
