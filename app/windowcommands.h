#pragma once

// The Window menu's commands for the calculator and the Description window,
// in the windows that came after them. Those two windows and the About box
// answer their items as the menu's routing has always had it, and the
// application answers the items of the later windows; what it leaves is how a
// later window brings the calculator or the Description window forward. The
// application says that once, at start-up, so that no window needs another
// window's header:
//   start-up --SetWindowCommand(item, bring forward)--> the table
//   a later window's construction --AddWindowCommands(*this)--> a handler for each item

#include <QString>

#include <functional>

class MenuClient;

void SetWindowCommand(const QString &itemName, const std::function<void()> &bringForward);

// Registers with window a handler for each command in the table; each
// returns false, as every menu handler does.
void AddWindowCommands(MenuClient &window);
