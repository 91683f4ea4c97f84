#pragma once

// A window, or the application, that takes part in menu commands: it has
// handlers registered by menu item name and enables its items before the
// menus are shown (see MenuBar).

#include <QHash>
#include <QString>

#include <functional>

class MenuClient {
public:
    virtual ~MenuClient() = default;

    // Sets the items this client enables in the current enabling pass.
    virtual void Event_EnableMenuItems() = 0;

    // Runs the handler registered for itemName. False when there is none or
    // it did not claim the command, so that the next client gets it.
    [[nodiscard]] bool HandleMenuCommand(const QString &itemName) const;

    void AddMenuHandler(const QString &itemName, const std::function<bool()> &handler);

private:
    QHash<QString, std::function<bool()>> m_menuHandlers;
};
