#pragma once

// The Description window: an explanatory text the user may read, edit and
// print. Edits live as long as the window; closing it discards them.

#include "menuclient.h"

#include <QMainWindow>

#include <memory>

class QPrinter;
class QTextDocument;
class QTextEdit;

namespace Ui {
class DescriptionWindow;
}

class DescriptionWindow : public QMainWindow, public MenuClient {
    Q_OBJECT

public:
    explicit DescriptionWindow(QWidget *parent = nullptr);
    ~DescriptionWindow() override;

    [[nodiscard]] QTextEdit *DescribeFld() const;
    [[nodiscard]] QTextEdit *DescribeFld2() const;

    void Event_EnableMenuItems() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void AddMenuHandlers();
    void Event_Open();
    bool ControlMenuItem_Action();
    bool AboutMenuItem_Action();
    bool Print_Action();
    bool FileClose_Action();

    std::unique_ptr<Ui::DescriptionWindow> ui;
};

// The one Description window: created and shown on the first call, the same
// window after that, a new one (with the stored text) once it was closed.
DescriptionWindow *DescriptionWnd();

// Prints the whole document, with its styles, on as many pages as it needs.
void PrintDescription(const QTextDocument &document, QPrinter *printer);
