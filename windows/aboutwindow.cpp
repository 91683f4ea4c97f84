#include "aboutwindow.h"
#include "ui_aboutwindow.h"

#include "controlwindow.h"
#include "pictures.h"
#include "singleinstance.h"
#include "version.h"

#include <QCloseEvent>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSplashMilliseconds = 4000;

// What every way of dismissing the box does.
void HideAndShowCalculator()
{
    AboutWnd()->hide();
    BringToFront(ControlWnd());
}

bool IsModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

} // namespace

AboutWindow::AboutWindow(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::AboutWindow>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    //: The credit line of the About box; %1 is the version, "3.0".
    ui->StaticText5->setText(
        tr("Version %1 · © 2026 The Quorvane developers").arg(QString::fromUtf8(Version::ShortVersion)));
    ui->Canvas1->setBackdrop(Calc96());

    m_timer = new QTimer(this);
    m_timer->setObjectName(u"Timer1"_s);
    m_timer->setSingleShot(true);
    m_timer->setInterval(kSplashMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &AboutWindow::Timer1_Action);
    m_timer->start();
}

AboutWindow::~AboutWindow() = default;

Canvas *AboutWindow::Canvas1() const { return ui->Canvas1; }

// Every key dismisses the box, Escape and Return included; a modifier pressed
// alone does not, as it is the start of a shortcut such as Alt+F4, which
// must reach the box rather than the calculator.
void AboutWindow::keyPressEvent(QKeyEvent *event)
{
    if (!IsModifierKey(event->key()))
        Event_KeyDown(event->text());
}

void AboutWindow::mousePressEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    Event_MouseDown(position.x(), position.y());
}

// Closing the splash before the calculator exists means "get on with it",
// not "quit".
void AboutWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (!ControlWndExists())
        ControlWnd()->activateWindow();
}

void AboutWindow::Timer1_Action() { HideAndShowCalculator(); }

bool AboutWindow::Event_KeyDown(const QString &)
{
    HideAndShowCalculator();
    return false;
}

bool AboutWindow::Event_MouseDown(qint64, qint64)
{
    HideAndShowCalculator();
    return false;
}

AboutWindow *AboutWnd()
{
    static QPointer<AboutWindow> box;
    return SingleInstance(box);
}

bool ShowAboutBox()
{
    BringToFront(AboutWnd());
    return false;
}
