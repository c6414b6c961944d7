/*
 * Finds controls by object name or caption, reads them and works them with QTest's mouse and key
 * events. Clicks on buttons and lists are followed by a flush of deleted windows, so a pointer
 * into a window that the click closed must not be used again.
 */
#include "tests/windows/support/controls.h"

#include <QApplication>
#include <QTest>

#include "tests/windows/support/environment.h"

QLineEdit* Box(QWidget* window, const QString& name)
{
    return Find<QLineEdit>(window, name);
}

QStringList Texts(QWidget* window, const QStringList& boxNames)
{
    QStringList texts;
    for (const QString& name : boxNames)
        texts << Box(window, name)->text();
    return texts;
}

bool ShowsPosition(QLineEdit* box, qsizetype position)
{
    box->grab();  // a box scrolls when it is painted
    const int y = box->height() / 2;
    // Three pixels in, a text that fits has not yet begun or is already over.
    return box->cursorPositionAt({3, y}) <= position && position <= box->cursorPositionAt({box->width() - 3, y});
}

QString FocusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

void ClickButton(QWidget* window, const QString& caption)
{
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text() == caption) {
            QTest::mouseClick(button, Qt::LeftButton);
            FlushDeletedWindows();
            // The click may have deleted this window and its buttons, so the loop must not go on
            // to the next pointer.
            return;
        }
    }
    QFAIL(qPrintable("no button " + caption));
}

void DoubleClickAt(QListWidget* list, QPoint place)
{
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place);
    FlushDeletedWindows();
}

void DoubleClickItem(QListWidget* list, int row)
{
    // visualItemRect is in viewport coordinates, so a row scrolled out of view would give a place
    // outside the viewport.
    list->scrollToItem(list->item(row));
    DoubleClickAt(list, list->visualItemRect(list->item(row)).center());
}

void RetypeText(QLineEdit* box, const QString& text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    // keyClicks sends nothing for an empty text, which would leave the selected old text in place.
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, text);
}
