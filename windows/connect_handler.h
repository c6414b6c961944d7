#pragma once

#include <QObject>
#include <utility>

#include "windows/handler_guard.h"

// Connects a signal to one of the program's handlers, run through RunHandler.
template <class Sender, class Signal, class Handler>
void ConnectHandler(Sender* sender, Signal signal, QObject* context, Handler handler)
{
    QObject::connect(sender, signal, context, [handler = std::move(handler)] { RunHandler(handler); });
}
