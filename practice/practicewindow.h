#pragma once

// Practice: a problem in words, a blank frequency tree the learner fills in
// box by box, and the answer as "x of y" and as a percentage.
//
//   PracticeProgress (kept across runs) --its seed and place in the set-->
//       calc::practice::ProblemSet --the problem--> PracticeWording's
//       sentences and the blank boxes
//   a box left (Tab, a click elsewhere) or Return in it --calc::practice::Check-->
//       right: marked and closed; wrong: the step named (PracticeWording::hint),
//       the second time worked out (howTo); in the feedback and in the box's
//       description, for a screen reader
//   every box right --> solved: PracticeProgress counts it, and after the
//       set's last problem a summary
//   a problem that asks for a prediction, solved --> more or fewer at another
//       group's prevalence, and about how many per cent; then checked
//       (PracticeWording::predictionResult) and shown at the slider's prevalence
//   Next Problem, Reset Progress --> PracticeProgress, and the next problem
//   Hand Out This Set --> the case's practice problems, which File > Save
//       writes; a file opened with some --the case--> worked before the
//       generated ones (handout.h)
//
// It opens beside the calculator as the levels window does (windowplace.h).

#include "menuclient.h"
#include "practice.h"
#include "practiceprogress.h"
#include "scenario.h"

#include <QElapsedTimer>
#include <QMainWindow>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;

namespace Ui {
class PracticeWindow;
}

class PracticeWindow : public QMainWindow, public MenuClient {
    Q_OBJECT

public:
    explicit PracticeWindow(QWidget *parent = nullptr);
    ~PracticeWindow() override;

    void Event_EnableMenuItems() override;

    [[nodiscard]] const calc::practice::Problem &problem() const { return m_problem; }
    // The field of a box.
    [[nodiscard]] QLineEdit *field(calc::practice::Box box) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct BoxState {
        calc::practice::Box box;
        QLineEdit *field = nullptr;
        QLabel *label = nullptr;
        int wrongTries = 0;
        bool right = false;
    };

    void ShowProblem();
    void ShowProgress();
    // Checks the box as typed; true when it is right.
    bool CheckBox(BoxState &state);
    void Mark(BoxState &state, const QString &feedback);
    void ShowFeedbackAndFocus();
    void Solved();
    void AskForPrediction();
    void CheckPrediction();
    void ShowAtSlider();
    void NextProblem();
    void ResetProgress();
    void HandOut();
    // The problems of a set a file handed out, when there are any: they come
    // before the generated ones.
    void TakeHandedOutSet();
    [[nodiscard]] BoxState *StateOf(const QObject *field);

    std::unique_ptr<Ui::PracticeWindow> ui;
    std::array<BoxState, calc::practice::kBoxes.size()> m_boxes{};
    PracticeProgress m_progress;
    calc::practice::Problem m_problem;
    calc::practice::Tree m_tree;
    bool m_firstTry = true;
    bool m_solved = false;
    QElapsedTimer m_clock;                      // since the problem was shown
    QList<scenario::PracticeProblem> m_handout; // as the case has them
    int m_handoutIndex = 0;
    int m_handoutDone = 0, m_handoutFirstTry = 0;
    qint64 m_handoutSeconds = 0;
    bool m_placed = false;
    bool m_framed = false;
    QElapsedTimer m_framing; // from the first show, while a window manager frames it
};

// The one window: created and shown on the first call, the same window after
// that, a new one once the user has closed it.
PracticeWindow *PracticeWnd();
