#include "controlwindow.h"
#include "ui_controlwindow.h"

#include "aboutwindow.h"
#include "calculate.h"
#include "canvas.h"
#include "descriptionwindow.h"
#include "keyfilter.h"
#include "menubar.h"
#include "pictures.h"
#include "singleinstance.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>

using namespace Qt::StringLiterals;
using calc::Field;

namespace {

std::string ToStd(const QString &text) { return text.toStdString(); }

// The text of a key press. Control and a letter is a command (paste, undo,
// select all), which X11 reports as its control code and some platforms as
// the letter: it is always given as the control code.
QString KeyText(const QKeyEvent &key)
{
    if ((key.modifiers() & Qt::ControlModifier) && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
        return {QChar(key.key() - Qt::Key_A + 1)};
    return key.text();
}

} // namespace

ControlWindow::ControlWindow(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::ControlWindow>())
{
    Layout();
    CreateControls();
    AddMenuHandlers();
}

ControlWindow::~ControlWindow() = default;

void ControlWindow::Layout()
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The content has a fixed size; the window follows it and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Menu()->InstallInto(menuBar());
}

void ControlWindow::CreateControls()
{
    ui->Canvas2->setBackdrop(Info32());

    m_keyDownHandlers = {
        {ui->tpFld, [this](const QString &key) { return tpFld_KeyDown(ui->tpFld, key); }},
        {ui->fnFld, [this](const QString &key) { return fnFld_KeyDown(ui->fnFld, key); }},
        {ui->fpFld, [this](const QString &key) { return fpFld_KeyDown(ui->fpFld, key); }},
        {ui->tnFld, [this](const QString &key) { return tnFld_KeyDown(ui->tnFld, key); }},
        {ui->preFld, [this](const QString &key) { return preFld_KeyDown(ui->preFld, key); }},
        {ui->dtFld, [this](const QString &key) { return dtFld_KeyDown(ui->dtFld, key); }},
        {ui->tFld, [this](const QString &key) { return tFld_KeyDown(ui->tFld, key); }},
        {ui->pppFld, [this](const QString &key) { return pppFld_KeyDown(ui->pppFld, key); }},
    };
    for (auto entryField = m_keyDownHandlers.keyBegin(); entryField != m_keyDownHandlers.keyEnd(); ++entryField)
        (*entryField)->installEventFilter(this);

    connect(ui->ClearBtn, &QPushButton::clicked, this, [this] { ClearBtn_Action(ui->ClearBtn); });
    connect(ui->CalculateBtn, &QPushButton::clicked, this, [this] { CalculateBtn_Action(ui->CalculateBtn); });
    connect(ui->Canvas2, &Canvas::mousePressed, this,
            [this](QPoint position) { Canvas2_MouseDown(ui->Canvas2, position.x(), position.y()); });
}

void ControlWindow::AddMenuHandlers()
{
    AddMenuHandler(u"DescriptionMenuItem"_s, [this] { return DescriptionMenuItem_Action(); });
    AddMenuHandler(u"AboutOrlix"_s, [this] { return AboutOrlix_Action(); });
}

QTextEdit *ControlWindow::tpFld() const { return ui->tpFld; }
QTextEdit *ControlWindow::fnFld() const { return ui->fnFld; }
QTextEdit *ControlWindow::fpFld() const { return ui->fpFld; }
QTextEdit *ControlWindow::tnFld() const { return ui->tnFld; }
QLineEdit *ControlWindow::preFld() const { return ui->preFld; }
QLineEdit *ControlWindow::dtFld() const { return ui->dtFld; }
QLineEdit *ControlWindow::tFld() const { return ui->tFld; }
QLineEdit *ControlWindow::pppFld() const { return ui->pppFld; }
QPushButton *ControlWindow::ClearBtn() const { return ui->ClearBtn; }
QPushButton *ControlWindow::CalculateBtn() const { return ui->CalculateBtn; }
Canvas *ControlWindow::Canvas2() const { return ui->Canvas2; }

// Typed keys and text committed by an input method (a dead key or Compose
// sequence such as ^ then a, which arrives as "â") pass the same filter.
bool ControlWindow::eventFilter(QObject *watched, QEvent *event)
{
    const auto handler = m_keyDownHandlers.constFind(watched);
    if (handler == m_keyDownHandlers.cend())
        return QMainWindow::eventFilter(watched, event);

    if (event->type() == QEvent::KeyPress)
        return (*handler)(KeyText(*static_cast<QKeyEvent *>(event)));
    if (event->type() == QEvent::InputMethod) {
        const auto *input = static_cast<QInputMethodEvent *>(event);
        if (input->commitString().isEmpty() || !(*handler)(input->commitString()))
            return false;
        // The rejected text is dropped; a composition still under way is kept.
        if (!input->preeditString().isEmpty()) {
            QInputMethodEvent preedit(input->preeditString(), input->attributes());
            QCoreApplication::sendEvent(watched, &preedit);
        }
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The key handlers of a group share one body; each field keeps its own name.
bool ControlWindow::tpFld_KeyDown(QTextEdit *, const QString &key)
{
    return RejectUnless(calc::IsCountKey(ToStd(key)));
}
bool ControlWindow::fnFld_KeyDown(QTextEdit *, const QString &key)
{
    return RejectUnless(calc::IsCountKey(ToStd(key)));
}
bool ControlWindow::fpFld_KeyDown(QTextEdit *, const QString &key)
{
    return RejectUnless(calc::IsCountKey(ToStd(key)));
}
bool ControlWindow::tnFld_KeyDown(QTextEdit *, const QString &key)
{
    return RejectUnless(calc::IsCountKey(ToStd(key)));
}
bool ControlWindow::preFld_KeyDown(QLineEdit *, const QString &key)
{
    return RejectUnless(calc::IsPercentKey(ToStd(key)));
}
bool ControlWindow::dtFld_KeyDown(QLineEdit *, const QString &key)
{
    return RejectUnless(calc::IsPercentKey(ToStd(key)));
}
bool ControlWindow::tFld_KeyDown(QLineEdit *, const QString &key)
{
    return RejectUnless(calc::IsPercentKey(ToStd(key)));
}
bool ControlWindow::pppFld_KeyDown(QLineEdit *, const QString &key)
{
    return RejectUnless(calc::IsPercentKey(ToStd(key)));
}

bool ControlWindow::RejectUnless(bool accepted)
{
    if (accepted)
        return false;
    Beep();
    return true;
}

void ControlWindow::Beep()
{
    QApplication::beep();
    emit alertSounded();
}

void ControlWindow::ClearBtn_Action(QPushButton *) { ApplyFieldUpdate(calc::ClearFields()); }

void ControlWindow::CalculateBtn_Action(QPushButton *)
{
    const std::string texts[] = {ToStd(fieldText(Field::tpFld)),  ToStd(fieldText(Field::fpFld)),
                                 ToStd(fieldText(Field::fnFld)),  ToStd(fieldText(Field::tnFld)),
                                 ToStd(fieldText(Field::preFld)), ToStd(fieldText(Field::dtFld)),
                                 ToStd(fieldText(Field::tFld))};
    ApplyFieldUpdate(calc::Calculate({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]}));
}

QWidget *ControlWindow::field(Field field) const
{
    switch (field) {
    case Field::tpFld:
        return ui->tpFld;
    case Field::fpFld:
        return ui->fpFld;
    case Field::fnFld:
        return ui->fnFld;
    case Field::tnFld:
        return ui->tnFld;
    case Field::preFld:
        return ui->preFld;
    case Field::dtFld:
        return ui->dtFld;
    case Field::tFld:
        return ui->tFld;
    case Field::pppFld:
        return ui->pppFld;
    }
    Q_UNREACHABLE();
}

// The count cells are multi-line text areas; their text is read as plain text.
QString ControlWindow::fieldText(Field which) const
{
    QWidget *widget = field(which);
    if (auto *cell = qobject_cast<QTextEdit *>(widget))
        return cell->toPlainText();
    return static_cast<QLineEdit *>(widget)->text();
}

void ControlWindow::setFieldText(Field which, const QString &text)
{
    QWidget *widget = field(which);
    if (auto *cell = qobject_cast<QTextEdit *>(widget))
        cell->setPlainText(text);
    else
        static_cast<QLineEdit *>(widget)->setText(text);
}

void ControlWindow::ApplyFieldUpdate(const calc::FieldUpdate &update)
{
    for (const calc::FieldWrite &write : update.writes)
        setFieldText(write.field, QString::fromStdString(write.text));
    if (!update.message.empty()) {
        QMessageBox box(QMessageBox::Information, u"Quorvane"_s, QString::fromStdString(update.message),
                        QMessageBox::Ok, this);
        box.exec();
    }
    if (update.focus)
        field(*update.focus)->setFocus();
}

void ControlWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
    QMainWindow::changeEvent(event);
}

void ControlWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    Event_Close();
}

void ControlWindow::Event_Activate() { AboutWnd()->hide(); }

void ControlWindow::Event_Close() { QCoreApplication::exit(0); }

void ControlWindow::Event_EnableMenuItems()
{
    ControlMenuItem()->setEnabled(false);
    DescriptionMenuItem()->setEnabled(true);
    AboutMenuItem()->setEnabled(true);
}

bool ControlWindow::Canvas2_MouseDown(Canvas *, qint64, qint64)
{
    BringToFront(DescriptionWnd());
    return false;
}

bool ControlWindow::DescriptionMenuItem_Action()
{
    Canvas2_MouseDown(ui->Canvas2, 0, 0);
    return false;
}

bool ControlWindow::AboutOrlix_Action() { return ShowAboutBox(); }

namespace {

QPointer<ControlWindow> &TheControlWindow()
{
    static QPointer<ControlWindow> window;
    return window;
}

} // namespace

ControlWindow *ControlWnd() { return SingleInstance(TheControlWindow()); }

bool ControlWndExists() { return !TheControlWindow().isNull(); }
