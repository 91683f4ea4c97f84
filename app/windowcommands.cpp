/*
 * Keeps one table from menu item names to functions that bring a window forward, and registers its
 * present entries with a window on request.
 */
#include "windowcommands.h"

#include "menuclient.h"

#include <QHash>

namespace {

QHash<QString, std::function<void()>> &Commands()
{
    static QHash<QString, std::function<void()>> commands;
    return commands;
}

} // namespace

void SetWindowCommand(const QString &itemName, const std::function<void()> &bringForward)
{
    // A name set twice keeps only the later function.
    Commands().insert(itemName, bringForward);
}

void AddWindowCommands(MenuClient &window)
{
    for (auto command = Commands().cbegin(); command != Commands().cend(); ++command) {
        // The handler holds its own copy, so a later SetWindowCommand does not change it.
        window.AddMenuHandler(command.key(), [bringForward = command.value()] {
            bringForward();
            return false;
        });
    }
}
