#include "descriptionwindow.h"
#include "ui_descriptionwindow.h"

#include "aboutwindow.h"
#include "controlwindow.h"
#include "menubar.h"
#include "singleinstance.h"

#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrinter>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTitleLength = 8; // "Quorvane", the first line of the text

} // namespace

DescriptionWindow::DescriptionWindow(QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::DescriptionWindow>())
{
    ui->setupUi(this);
    ui->DescribeFld2->installEventFilter(this);
    Menu()->InstallInto(menuBar());
    AddMenuHandlers();
    Event_Open();
}

DescriptionWindow::~DescriptionWindow() = default;

QTextEdit *DescriptionWindow::DescribeFld() const { return ui->DescribeFld; }

QTextEdit *DescriptionWindow::DescribeFld2() const { return ui->DescribeFld2; }

void DescriptionWindow::AddMenuHandlers()
{
    AddMenuHandler(u"ControlMenuItem"_s, [this] { return ControlMenuItem_Action(); });
    AddMenuHandler(u"AboutMenuItem"_s, [this] { return AboutMenuItem_Action(); });
    AddMenuHandler(u"Print"_s, [this] { return Print_Action(); });
    AddMenuHandler(u"FileClose"_s, [this] { return FileClose_Action(); });
}

// The title is made bold through a selection of it; the reader then starts at
// the top of the text with the caret before the title and nothing selected,
// so that the first key typed cannot replace the title.
void DescriptionWindow::Event_Open()
{
    QTextCursor cursor(ui->DescribeFld2->document());
    cursor.setPosition(0);
    cursor.setPosition(kTitleLength, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(bold);
    cursor.setPosition(0);
    ui->DescribeFld2->setTextCursor(cursor);
    ui->DescribeFld2->document()->clearUndoRedoStacks();
    ui->DescribeFld2->setFocus();
}

// The text is the window's only field that takes the focus, so Tab has
// nowhere to move it; it must still not insert a tab.
bool DescriptionWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void DescriptionWindow::Event_EnableMenuItems()
{
    ControlMenuItem()->setEnabled(true);
    AboutMenuItem()->setEnabled(true);
    PrintMenuItem()->setEnabled(true);
    DetailsMenuItem()->setEnabled(true);
    LevelsMenuItem()->setEnabled(true);
    CompareMenuItem()->setEnabled(true);
    PracticeMenuItem()->setEnabled(true);
    FileCloseMenuItem()->setEnabled(true);
}

// Edits are lost, as when the window manager closes it: the text is never kept.
bool DescriptionWindow::FileClose_Action()
{
    close();
    return false;
}

bool DescriptionWindow::ControlMenuItem_Action()
{
    BringToFront(ControlWnd());
    return false;
}

bool DescriptionWindow::AboutMenuItem_Action() { return ShowAboutBox(); }

bool DescriptionWindow::Print_Action()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PrintDescription(*ui->DescribeFld2->document(), &printer);
    return false;
}

void PrintDescription(const QTextDocument &document, QPrinter *printer) { document.print(printer); }

DescriptionWindow *DescriptionWnd()
{
    static QPointer<DescriptionWindow> window;
    return SingleInstance(window);
}
