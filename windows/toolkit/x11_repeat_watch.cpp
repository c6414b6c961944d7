/*
 * Watches the raw X11 key events and compares each press with the release before it, passing every
 * event on unchanged.
 */
#include "windows/toolkit/x11_repeat_watch.h"

#include <QByteArray>
#include <cstring>

namespace {

// How a key event begins in the X11 protocol.
struct KeyEventHead {
    quint8 type;
    quint8 key;
    quint16 sequence;
    quint32 time;
};

constexpr quint8 KeyPressType = 2;
constexpr quint8 KeyReleaseType = 3;

}  // namespace

bool X11RepeatWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    KeyEventHead event;
    std::memcpy(&event, message, sizeof event);
    if (event.type == KeyReleaseType) {
        releasedKey_ = event.key;
        releaseTime_ = event.time;
    } else if (event.type == KeyPressType) {
        // A held key arrives as release and press with one timestamp: key 36 released and pressed
        // at 5000 is a repeat, pressed at 5080 a new stroke.
        repeatingKey_ = event.key == releasedKey_ && event.time == releaseTime_ ? event.key : 0;
        if (repeatingKey_ == 0)
            ++strokeNumber_;
    }
    return false;
}
