#pragma once

#include <QAbstractNativeEventFilter>

// Tells auto-repeats from the X server's own key events, before an input method gets them.
class X11RepeatWatch : public QAbstractNativeEventFilter {
public:
    // Whether the server's latest key press was a repeat of this key; never so on another platform.
    bool IsRepeating(quint32 scanCode) const { return scanCode == repeatingKey_; }

    // Counts the presses that were no repeats.
    quint32 StrokeNumber() const { return strokeNumber_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override;

private:
    quint32 releasedKey_ = 0;
    quint32 releaseTime_ = 0;
    quint32 repeatingKey_ = 0;
    quint32 strokeNumber_ = 0;
};
