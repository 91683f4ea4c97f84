#pragma once

// The calculator window. Its 25 controls come from controlwindow.ui; this
// class wires them:
//   key press in an entry field --eventFilter--> <field>_KeyDown --calc key filter--> accept, or alert and swallow
//   Calculate / Clear clicked --> calc::Calculate / calc::ClearFields --> FieldUpdate --> ApplyFieldUpdate
//                             --> calculated / cleared --> the record the Details window shows
//   information icon, Description and About commands --> the Description window, the About box
//   an entry field edited --> the case's entries (caserecord.h)
//   entries sent by the case (a file opened, a cut-off chosen) --showEntries--> the fields,
//       calculated when that changes none of them
//   a file dropped on the window --> the scenario document opens it
// The field texts are the window's only state. Closing the window quits,
// once the scenario document has had its say about unsaved changes.

#include "fieldupdate.h"
#include "menuclient.h"
#include "windowplace.h"

#include <QHash>
#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Canvas;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace Ui {
class ControlWindow;
}

class ControlWindow : public QMainWindow, public MenuClient, public CalculatorAnchor {
    Q_OBJECT

public:
    explicit ControlWindow(QWidget *parent = nullptr);
    ~ControlWindow() override;

    [[nodiscard]] QTextEdit *tpFld() const;
    [[nodiscard]] QTextEdit *fnFld() const;
    [[nodiscard]] QTextEdit *fpFld() const;
    [[nodiscard]] QTextEdit *tnFld() const;
    [[nodiscard]] QLineEdit *preFld() const;
    [[nodiscard]] QLineEdit *dtFld() const;
    [[nodiscard]] QLineEdit *tFld() const;
    [[nodiscard]] QLineEdit *pppFld() const;
    [[nodiscard]] QPushButton *ClearBtn() const;
    [[nodiscard]] QPushButton *CalculateBtn() const;
    [[nodiscard]] Canvas *Canvas2() const;

    void Event_EnableMenuItems() override;

    // The seven entry texts as the fields hold them, in the order Calculate
    // reads them.
    [[nodiscard]] QStringList entryTexts() const;

    [[nodiscard]] QRect entryArea() const override;
    // Since the window manager (or moveAside) placed it.
    [[nodiscard]] bool movedByPerson() const override;
    void moveAside(QPoint position) override;

signals:
    // The system alert sounded for a rejected key.
    void alertSounded();
    // A calculation succeeded with these seven entry texts, in the order
    // Calculate reads them; or Clear emptied the fields.
    void calculated(const QStringList &entryTexts);
    void cleared();
    // An entry field's text changed, by typing or otherwise.
    void entriesEdited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void Layout();
    void CreateControls();

    bool tpFld_KeyDown(QTextEdit *field, const QString &key);
    bool fnFld_KeyDown(QTextEdit *field, const QString &key);
    bool fpFld_KeyDown(QTextEdit *field, const QString &key);
    bool tnFld_KeyDown(QTextEdit *field, const QString &key);
    bool preFld_KeyDown(QLineEdit *field, const QString &key);
    bool dtFld_KeyDown(QLineEdit *field, const QString &key);
    bool tFld_KeyDown(QLineEdit *field, const QString &key);
    bool pppFld_KeyDown(QLineEdit *field, const QString &key);
    void ClearBtn_Action(QPushButton *button);
    void CalculateBtn_Action(QPushButton *button);
    bool Canvas2_MouseDown(Canvas *canvas, qint64 x, qint64 y);
    void AddMenuHandlers();
    void Event_Close();
    void Event_Activate();
    bool DescriptionMenuItem_Action();
    bool AboutOrlix_Action();

    void Beep();

    [[nodiscard]] QWidget *field(calc::Field field) const;
    [[nodiscard]] QString fieldText(calc::Field which) const;
    void setFieldText(calc::Field which, const QString &text);
    void ApplyFieldUpdate(const calc::FieldUpdate &update);
    [[nodiscard]] static calc::FieldUpdate Calculation(const QStringList &texts);
    bool TakeFileDrop(QEvent *event);
    // Puts the case's seven entry texts into the fields and empties the
    // result. The case is calculated as Calculate would, unless that would
    // empty one of its fields (both the counts and the percentages kept);
    // no message either way.
    void showEntries(const QStringList &texts);

    std::unique_ptr<Ui::ControlWindow> ui;
    QHash<QObject *, std::function<bool(const QString &key)>> m_keyDownHandlers;
    // Where the window was put, once it has been shown: its frame's and its
    // content's top left.
    struct Placed {
        QPoint frame;
        QPoint content;
    };
    std::optional<Placed> m_placedAt;
};

// The one calculator window: created and shown on the first call, the same
// window after that, a new one once the old one has been closed.
ControlWindow *ControlWnd();

// Whether the calculator window exists, without creating it.
bool ControlWndExists();
