#pragma once

// Each window class has one instance at a time: created and shown when first
// asked for, the same one after that, and a new one once the user has closed
// it (closing deletes it, which clears the pointer).

#include <QPointer>
#include <QWidget>

template <typename Window> Window *SingleInstance(QPointer<Window> &instance)
{
    if (!instance) {
        instance = new Window;
        instance->setAttribute(Qt::WA_DeleteOnClose);
        instance->show();
    }
    return instance;
}

// The plain show of a window: visible and in front, without waiting. A
// minimised window comes back first. While a modal dialog is open it stays on
// top and keeps the input: without a window manager nothing else keeps it
// above the window brought forward.
void BringToFront(QWidget *window);
