/*
 * Keeps command handlers by item name; adding a second one under a name replaces the first.
 */
#include "menuclient.h"

bool MenuClient::HandleMenuCommand(const QString &itemName) const
{
    const auto handler = m_menuHandlers.constFind(itemName);
    return handler != m_menuHandlers.cend() && (*handler)();
}

void MenuClient::AddMenuHandler(const QString &itemName, const std::function<bool()> &handler)
{
    m_menuHandlers.insert(itemName, handler);
}
