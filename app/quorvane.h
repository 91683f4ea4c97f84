#pragma once

#include "menuclient.h"

#include <QApplication>

#include <memory>

class MenuBar;

// The application object: owns the menu tree and serves the two About
// commands when the active window leaves them, and the File commands that
// keep the case in a scenario file.
class Quorvane : public QApplication, public MenuClient {
    Q_OBJECT

public:
    Quorvane(int &argc, char **argv);
    ~Quorvane() override;

    void setMenuBar(MenuBar *menu); // installs the tree and takes it over
    [[nodiscard]] MenuBar *menuBar() const { return m_menuBar.get(); }

    void Event_EnableMenuItems() override;
    bool AboutOrlix_Action();
    bool AboutMenuItem_Action();
    bool DetailsMenuItem_Action();
    bool LevelsMenuItem_Action();
    bool CompareMenuItem_Action();
    bool PracticeMenuItem_Action();

protected:
    bool event(QEvent *event) override;

private:
    std::unique_ptr<MenuBar> m_menuBar;
};

// The application object; null before start-up has created it.
Quorvane *App();
