/*
 * Runs the calculator window: it filters what is typed, hands the field texts to the calc
 * functions and writes their answer back into the fields. Every calculation takes a list of texts
 * in the order of kEntryFields, and its result comes back as a FieldUpdate of field writes, an
 * optional message and an optional focus. Typing, Clear and entries sent by the case all change
 * the same widgets, whose textChanged signals feed the case in turn. The calculated and cleared
 * signals keep the calculation record in step with the result shown. The end of the code holds the
 * pointer through which the single window is made and found.
 */
#include "controlwindow.h"
#include "ui_controlwindow.h"

#include "aboutwindow.h"
#include "calculate.h"
#include "calculationrecord.h"
#include "canvas.h"
#include "caserecord.h"
#include "descriptionwindow.h"
#include "entryfilter.h"
#include "keyfilter.h"
#include "menubar.h"
#include "pictures.h"
#include "scenariodocument.h"
#include "singleinstance.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;
using calc::Field;

namespace {

std::string ToStd(const QString &text) { return text.toStdString(); }

// The position in this array is the index into every list of entry texts, here and in Calculation,
// so the order must not change on its own: fp stands at 1 and fn at 2. The result field pppFld is
// left out because it is not an input.
constexpr std::array kEntryFields = {Field::tpFld,  Field::fpFld, Field::fnFld, Field::tnFld,
                                     Field::preFld, Field::dtFld, Field::tFld};

// The first local file a drag carries, or empty.
QString DraggedFile(const QMimeData *data)
{
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
}

// The calculation's messages, as it words them, for the translations.
[[maybe_unused]] constexpr const char *kMessages[] = {
    QT_TRANSLATE_NOOP("Calculate", "Enter the 4 frequencies OR the 3 percentages."),
    QT_TRANSLATE_NOOP("Calculate", "Percentages must be greater than 0 and at most 100."),
};

} // namespace

// The widgets must exist before anything is connected to them. The connections come before the
// case's waiting entries are shown, so that the calculated or cleared signal this raises already
// reaches the record.
ControlWindow::ControlWindow(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::ControlWindow>())
{
    Layout();
    CreateControls();
    AddMenuHandlers();
    connect(this, &ControlWindow::calculated, LastCalculation(), &CalculationRecord::record);
    connect(this, &ControlWindow::cleared, LastCalculation(), &CalculationRecord::clear);
    // This runs on each single field change, so while showEntries fills the fields one by one the
    // case briefly receives a mixture of new and old texts; the last change delivers the full set.
    connect(this, &ControlWindow::entriesEdited, this, [this] { TheCase()->setEntries(entryTexts()); });
    connect(TheCase(), &CaseRecord::entriesSent, this, &ControlWindow::showEntries);
    // Entries the case was given before the window was made.
    if (const QStringList entries = TheCase()->entries(); !entries.join(QString()).isEmpty())
        showEntries(entries);
    SetCalculator(this, this);
}

// Defined here, where Ui::ControlWindow is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
ControlWindow::~ControlWindow() = default;

void ControlWindow::Layout()
{
    // Comes first, since the pointers in ui are set only by this call.
    ui->setupUi(this);
    // CustomizeWindowHint drops the default title bar buttons, so only those listed are asked for;
    // there is no maximize button, in keeping with the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The content has a fixed size; the window follows it and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Menu()->InstallInto(menuBar());
}

void ControlWindow::CreateControls()
{
    ui->Canvas2->setBackdrop(Info32());

    // Keyed by the watched object, so that eventFilter finds the handler of a field directly. The
    // result field is in the map too, so its keys are filtered like those of the percentages.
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
    // A file dropped anywhere on the window is opened, not typed into the
    // field under it; a count cell takes drops on its viewport.
    setAcceptDrops(true);
    for (QTextEdit *cell : {ui->tpFld, ui->fnFld, ui->fpFld, ui->tnFld}) {
        // A QTextEdit is a scroll area: key presses reach the cell itself, but drops reach its
        // viewport. The viewport has no entry in m_keyDownHandlers, so the filter only looks for
        // file drops there.
        cell->viewport()->installEventFilter(this);
        connect(cell, &QTextEdit::textChanged, this, &ControlWindow::entriesEdited);
    }
    // The result field is not connected: writing a result must not count as an edit of the case.
    for (QLineEdit *field : {ui->preFld, ui->dtFld, ui->tFld})
        connect(field, &QLineEdit::textChanged, this, &ControlWindow::entriesEdited);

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

bool ControlWindow::eventFilter(QObject *watched, QEvent *event)
{
    // File drops are taken before the key handlers are looked up, because they can come from a
    // viewport, for which there is no handler.
    if (TakeFileDrop(event))
        return true;
    const auto handler = m_keyDownHandlers.constFind(watched);
    if (handler != m_keyDownHandlers.cend() && FilterEntryEvent(watched, event, *handler))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

// The key handlers of a group share one body; each field keeps its own name.
bool ControlWindow::tpFld_KeyDown(QTextEdit *, const QString &key)
{
    return CountKeyDown(key, [this] { Beep(); });
}
bool ControlWindow::fnFld_KeyDown(QTextEdit *, const QString &key)
{
    return CountKeyDown(key, [this] { Beep(); });
}
bool ControlWindow::fpFld_KeyDown(QTextEdit *, const QString &key)
{
    return CountKeyDown(key, [this] { Beep(); });
}
bool ControlWindow::tnFld_KeyDown(QTextEdit *, const QString &key)
{
    return CountKeyDown(key, [this] { Beep(); });
}
bool ControlWindow::preFld_KeyDown(QLineEdit *field, const QString &key)
{
    return PercentKeyDown(field, key, [this] { Beep(); });
}
bool ControlWindow::dtFld_KeyDown(QLineEdit *field, const QString &key)
{
    return PercentKeyDown(field, key, [this] { Beep(); });
}
bool ControlWindow::tFld_KeyDown(QLineEdit *field, const QString &key)
{
    return PercentKeyDown(field, key, [this] { Beep(); });
}
bool ControlWindow::pppFld_KeyDown(QLineEdit *field, const QString &key)
{
    return PercentKeyDown(field, key, [this] { Beep(); });
}

void ControlWindow::Beep()
{
    QApplication::beep();
    emit alertSounded();
}

void ControlWindow::ClearBtn_Action(QPushButton *)
{
    ApplyFieldUpdate(calc::ClearFields());
    emit cleared();
}

void ControlWindow::CalculateBtn_Action(QPushButton *)
{
    // Read before the update is applied, since its writes may change the entry fields; calculated
    // then reports the texts that were really used.
    const QStringList texts = entryTexts();
    const calc::FieldUpdate update = Calculation(texts);
    ApplyFieldUpdate(update);
    if (update.message.empty())
        emit calculated(texts);
}

calc::FieldUpdate ControlWindow::Calculation(const QStringList &texts)
{
    std::array<std::string, 7> owned;
    // A list shorter than seven is allowed: value() gives an empty string for a missing index. The
    // strings live in owned until Calculate has returned, so anything that only refers to them
    // stays valid.
    for (std::size_t i = 0; i < owned.size(); ++i)
        owned[i] = ToStd(texts.value(qsizetype(i)));
    return calc::Calculate({owned[0], owned[1], owned[2], owned[3], owned[4], owned[5], owned[6]});
}

QStringList ControlWindow::entryTexts() const
{
    QStringList texts;
    for (const Field input : kEntryFields)
        texts << fieldText(input);
    return texts;
}

void ControlWindow::showEntries(const QStringList &texts)
{
    for (std::size_t i = 0; i < kEntryFields.size(); ++i)
        setFieldText(kEntryFields[i], texts.value(qsizetype(i)));
    // An old result would not belong to the new entries, and the calculation below may end without
    // writing one.
    setFieldText(Field::pppFld, QString());
    const calc::FieldUpdate update = Calculation(texts);
    // True when a write would leave an entry different from the text sent. With "90" sent for
    // tpFld, a write of "" to tpFld counts, while a write of "90" does not; writes to pppFld are
    // passed over, as it is not in kEntryFields.
    const bool emptiesAnEntry = std::ranges::any_of(update.writes, [&texts](const calc::FieldWrite &write) {
        const auto entry = std::ranges::find(kEntryFields, write.field);
        return entry != kEntryFields.end() &&
               QString::fromStdString(write.text) != texts.value(entry - kEntryFields.begin());
    });
    // The entries stay in the fields with no result, and the record is cleared so that it does not
    // keep the previous case.
    if (!update.message.empty() || emptiesAnEntry) {
        emit cleared();
        return;
    }
    // The message is known to be empty here, so no box opens.
    ApplyFieldUpdate(update);
    emit calculated(texts);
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
    // Every Field listed returns above; a new enumerator needs its own case, as reaching this
    // point is undefined behaviour.
    Q_UNREACHABLE();
}

// The count cells are multi-line text areas; their text is read as plain text.
QString ControlWindow::fieldText(Field which) const
{
    QWidget *widget = field(which);
    if (auto *cell = qobject_cast<QTextEdit *>(widget))
        return cell->toPlainText();
    // The cast is sound because field() returns only QTextEdit and QLineEdit widgets.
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

// The fields are written first, so they already show their new texts while the message box waits;
// the focus is set last, once the box has closed and can no longer take it.
void ControlWindow::ApplyFieldUpdate(const calc::FieldUpdate &update)
{
    for (const calc::FieldWrite &write : update.writes) {
        QString text = QString::fromStdString(write.text);
        // The result in the reader's own way: "4,8" in German.
        if (write.field == Field::pppFld)
            text.replace(u'.', QLocale().decimalPoint());
        setFieldText(write.field, text);
    }
    if (!update.message.empty()) {
        QMessageBox box(QMessageBox::Information, u"Quorvane"_s,
                        QCoreApplication::translate("Calculate", update.message.c_str()), QMessageBox::Ok, this);
        box.exec();
    }
    if (update.focus)
        field(*update.focus)->setFocus();
}

void ControlWindow::changeEvent(QEvent *event)
{
    // ActivationChange is sent on losing activation as well as on gaining it, hence the second
    // test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // A window manager has placed the window before it first becomes active.
        if (!m_placedAt)
            m_placedAt = Placed{pos(), geometry().topLeft()};
        Event_Activate();
    }
    QMainWindow::changeEvent(event);
}

QRect ControlWindow::entryArea() const
{
    // Starts as a null rectangle, which a union ignores. The corners are mapped to global
    // coordinates, so the area can be compared with positions on the screen.
    QRect area;
    for (const QWidget *field :
         std::initializer_list<const QWidget *>{ui->tpFld, ui->tnFld, ui->preFld, ui->pppFld, ui->CalculateBtn})
        area |= QRect(field->mapToGlobal(QPoint()), field->size());
    return area;
}

// The window manager may still be framing the window when it first becomes
// active: that shifts the frame's position (its size becoming known) or the
// content's (put inside the frame), never both as a move does.
bool ControlWindow::movedByPerson() const
{
    // With the frame placed at (100, 100) and the content at (108, 130), framing that shifts only
    // the frame to (92, 70) gives false; a drag 50 to the right changes both points and gives
    // true. Before the first activation or moveAside nothing is recorded, and the answer is false.
    return m_placedAt && pos() != m_placedAt->frame && geometry().topLeft() != m_placedAt->content;
}

void ControlWindow::moveAside(QPoint position)
{
    move(position);
    // Recorded afresh, so that a move made by the program is not taken for one made by the person.
    m_placedAt = Placed{pos(), geometry().topLeft()};
}

void ControlWindow::closeEvent(QCloseEvent *event)
{
    // Asked before anything is closed; ignoring the event keeps the window open and the program
    // running.
    if (!Document()->mayEnd()) {
        event->ignore();
        return;
    }
    event->accept();
    Event_Close();
}

void ControlWindow::dragEnterEvent(QDragEnterEvent *event) { TakeFileDrop(event); }

void ControlWindow::dropEvent(QDropEvent *event) { TakeFileDrop(event); }

// A drag that carries a file, over the window or one of its fields: the
// file is opened when dropped. True when the event was such a drag.
bool ControlWindow::TakeFileDrop(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    // Drag enter and drag move events derive from QDropEvent, so one cast serves all three types.
    auto *drop = static_cast<QDropEvent *>(event);
    // Copied out of the event now, because the queued call below runs after the drag's data may be
    // gone. Without a local file the event is left to the field, so dragged text still drops as
    // text.
    const QString file = DraggedFile(drop->mimeData());
    if (file.isEmpty())
        return false;
    // Set to copy so that the source does not treat the drop as a move and remove its file.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        // Opening may ask questions in dialogs: not while the drag source
        // waits for the drop to finish.
        QMetaObject::invokeMethod(
            this, [file] { Document()->openFile(file); }, Qt::QueuedConnection);
    }
    return true;
}

void ControlWindow::Event_Activate() { AboutWnd()->hide(); }

// Ends the event loop, even if other windows are still open.
void ControlWindow::Event_Close() { QCoreApplication::exit(0); }

void ControlWindow::Event_EnableMenuItems()
{
    ControlMenuItem()->setEnabled(false);
    DescriptionMenuItem()->setEnabled(true);
    AboutMenuItem()->setEnabled(true);
    DetailsMenuItem()->setEnabled(true);
    LevelsMenuItem()->setEnabled(true);
    CompareMenuItem()->setEnabled(true);
    PracticeMenuItem()->setEnabled(true);
}

bool ControlWindow::Canvas2_MouseDown(Canvas *, qint64, qint64)
{
    BringToFront(DescriptionWnd());
    return false;
}

bool ControlWindow::DescriptionMenuItem_Action()
{
    // The position is not used by the handler, so zeros will do.
    Canvas2_MouseDown(ui->Canvas2, 0, 0);
    return false;
}

bool ControlWindow::AboutOrlix_Action() { return ShowAboutBox(); }

namespace {

// The QPointer turns null by itself when the window is destroyed, so neither function below can
// see a dangling pointer.
QPointer<ControlWindow> &TheControlWindow()
{
    static QPointer<ControlWindow> window;
    return window;
}

} // namespace

ControlWindow *ControlWnd() { return SingleInstance(TheControlWindow()); }

bool ControlWndExists() { return !TheControlWindow().isNull(); }
