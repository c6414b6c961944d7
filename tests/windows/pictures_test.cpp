/*
 * Holds the program's pictures, its icon and the captions of its three windows to fixed sizes,
 * colour counts and fonts. The picture checks call the drawing functions directly, while the
 * caption check opens real forms in a WindowTestEnvironment and measures their labels and buttons.
 * PrepareWindowTests runs before any of them, so the measurements are made under the larger
 * desktop font that it sets.
 */
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "tests/windows/support/environment.h"
#include "windows/calculator/form1.h"
#include "windows/entry/form2.h"
#include "windows/pictures.h"
#include "windows/start/form3.h"
#include "windows/toolkit/fonts.h"
#include "windows/toolkit/program.h"

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareWindowTests(); }

    void photographsHaveTheirSizesIn256Colours_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QSize>("size");
        QTest::newRow("sea") << SeaPhotograph() << QSize(468, 468);
        QTest::newRow("landscape") << LandscapePhotograph() << QSize(468, 468);
        QTest::newRow("entry background") << EntryBackground() << QSize(265, 62);
        QTest::newRow("entry photograph") << EntryPhotograph() << QSize(470, 471);
    }

    void photographsHaveTheirSizesIn256Colours()
    {
        QFETCH(QImage, image);
        QFETCH(QSize, size);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QCOMPARE(image.colorCount(), 256);
        // Reached only when the checks above have passed, since a failed QCOMPARE returns. The
        // row's tag becomes part of the file name, as in picture-sea.png.
        image.save(GrabFolder() + QStringLiteral("/picture-") + QTest::currentDataTag() + QStringLiteral(".png"));
    }

    void picturesAreTheSameOnEveryRun()
    {
        QCOMPARE(SeaPhotograph(), SeaPhotograph());
        QCOMPARE(EntryPhotograph(), EntryPhotograph());
        QCOMPARE(ProgramIconImage(), ProgramIconImage());
    }

    void iconIs32By32In16ColoursWithAMask()
    {
        const QImage icon = ProgramIconImage();
        QCOMPARE(icon.size(), QSize(32, 32));
        QCOMPARE(icon.colorCount(), 16);
        const QImage mask = ProgramIconMask();
        QCOMPARE(mask.size(), QSize(32, 32));
        QCOMPARE(mask.depth(), 1);
        // Counts the pixels of index 0, the see-through ones. Both kinds must occur: 0 or 1024
        // would mean a mask that hides nothing or everything.
        int transparent = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                transparent += mask.pixelIndex(x, y) == 0;
        QVERIFY(transparent > 0 && transparent < 32 * 32);

        const QImage shown = ProgramIcon().pixmap(32, 32).toImage();
        QVERIFY(shown.hasAlphaChannel());
        QCOMPARE(qAlpha(shown.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(shown.pixel(16, 16)), 255);
        // A null QIcon has the cache key 0, so this shows that an icon was set for the whole
        // application.
        QCOMPARE(QApplication::windowIcon().cacheKey() != 0, true);
    }

    void everyCaptionIsSeenWhateverTheDesktopFont()
    {
        WindowTestEnvironment env;
        for (QWidget* form : QWidgetList{TheProgram().OpenForm<Form1>(), TheProgram().OpenForm<Form2>(),
                                         TheProgram().OpenForm<Form3>()}) {
            for (const QLabel* label : form->findChildren<QLabel*>()) {
                if (label->objectName().endsWith("_1"))
                    continue;  // covered by the calculator's picture
                // A text of more than 100 characters may wrap over the label's whole height; a
                // shorter one must fit in one line plus a pixel. With a line spacing of 18 the
                // room is 19, so a caption wrapped to two lines, 36 high, fails.
                const bool instructions = label->text().size() > 100;
                const int room = instructions ? label->height() : label->fontMetrics().lineSpacing() + 1;
                QVERIFY2(label->heightForWidth(label->width()) <= std::min(room, label->height()),
                         qPrintable(label->text()));
            }
            // The caption needs 4 pixels to spare: one 60 wide calls for a button of at least 64.
            for (const QPushButton* button : form->findChildren<QPushButton*>())
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 4 <= button->width(),
                         qPrintable(button->text()));
        }
    }

    void songFontAndDefaultFontShowChinese()
    {
        const QString sample = QStringLiteral("热敏电阻的数据库");
        for (const QFont& font : {SongFont(15, true, true), SongFont(9, false, false), QApplication::font()}) {
            const QFontMetrics metrics(font);
            for (QChar c : sample)
                QVERIFY2(metrics.inFont(c), qPrintable(font.toString()));
        }
        // QFont holds what was asked for, QFontInfo what the system matched, so family and weight
        // are checked on the latter.
        const QFontInfo song(SongFont(15, true, true));
        QVERIFY2(song.family().contains(QLatin1String("CJK")) || song.family().contains(QLatin1String("UMing"))
                     || song.family().contains(QLatin1String("WenQuanYi")),
                 qPrintable(song.family()));
        QVERIFY(song.bold());
        QCOMPARE(SongFont(15, true, true).pointSize(), 15);
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
