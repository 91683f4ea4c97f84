#pragma once

// The application's one menu tree. It is built once and never shown itself:
// each document window's own menu bar presents the same menus and actions.
//
//   action triggered --> FileQuit: quit
//                    --> Edit item that the focused text field can carry out: act on the field
//                    --> otherwise: the active window's handler, then the application's (MenuClient)
//   menu about to show, focus or active window changed --> EnableMenuItems()

#include <QMenuBar>
#include <QPointer>

#include <initializer_list>

class MenuClient;
struct ItemSpec;

class MenuBar : public QMenuBar {
    Q_OBJECT

public:
    MenuBar();

    // Builds the tree, once; every other member builds it when needed.
    void Build();

    // The client whose handlers serve commands that the active window leaves.
    void setApplicationClient(MenuClient *application);

    // Presents this tree's menus with a caption in a window's own menu bar.
    void InstallInto(QMenuBar *windowMenuBar);

    // The enabling pass: auto-enabled items on, all others off, then the Edit
    // items, then the application's and the active window's handlers.
    void EnableMenuItems();

    // An entry of the tree, at any depth, by name.
    [[nodiscard]] QAction *Item(const QString &name);

private:
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void AddMenu(const char *name, const char *caption, std::initializer_list<ItemSpec> items);

    void ItemTriggered(QAction *item);
    [[nodiscard]] QWidget *EditTarget() const;
    void EnableEditItems();

    bool m_built = false;
    QList<QAction *> m_autoEnabled;
    MenuClient *m_application = nullptr;
    QPointer<QWidget> m_lastTextField;
};

// The one menu tree, built at the first call.
MenuBar *Menu();

QAction *ControlMenuItem();
QAction *DescriptionMenuItem();
QAction *AboutMenuItem();
QAction *AboutOrlix();
QAction *PrintMenuItem();
QAction *ExportMenuItem();
QAction *DetailsMenuItem();
QAction *LevelsMenuItem();
QAction *CompareMenuItem();
QAction *PracticeMenuItem();
QAction *EditCopyMenuItem();
QAction *FileCloseMenuItem();
