#include "practicewindow.h"
#include "ui_practicewindow.h"

#include "caserecord.h"
#include "handout.h"
#include "menubar.h"
#include "practicewording.h"
#include "prevalenceslider.h"
#include "singleinstance.h"
#include "windowcommands.h"
#include "windowplace.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMoveEvent>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShortcut>

using namespace Qt::StringLiterals;
using calc::practice::Box;
using calc::practice::Verdict;

namespace {

const QString kPlaceGroup = u"Practice"_s;
constexpr int kLeastHeight = 300;
// How long a window manager may take to frame the window once shown, in ms.
constexpr qint64 kFramingTime = 3000;

// Colour and a second cue besides it: a right box is bold and closed, a
// wrong one keeps its text to mend; its label carries a mark.
const QColor kRightBase(0xd9, 0xf2, 0xd9);
const QColor kWrongBase(0xfb, 0xdd, 0xd9);

} // namespace

PracticeWindow::PracticeWindow(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::PracticeWindow>())
{
    InstallPrevalenceSliderAccessibility();
    ui->setupUi(this);
    Menu()->InstallInto(menuBar());
    AddWindowCommands(*this);
    AddMenuHandler(u"FileClose"_s, [this] {
        close();
        return false;
    });
    // Escape closes the window, as the File menu's Close does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    m_boxes = {{{Box::Population, ui->populationFld, ui->populationLabel},
                {Box::WithDisorder, ui->withFld, ui->withLabel},
                {Box::WithoutDisorder, ui->withoutFld, ui->withoutLabel},
                {Box::TruePositive, ui->truePositiveFld, ui->truePositiveLabel},
                {Box::FalseNegative, ui->falseNegativeFld, ui->falseNegativeLabel},
                {Box::FalsePositive, ui->falsePositiveFld, ui->falsePositiveLabel},
                {Box::TrueNegative, ui->trueNegativeFld, ui->trueNegativeLabel},
                {Box::SecondTruePositive, ui->secondTruePositiveFld, ui->secondTruePositiveLabel},
                {Box::SecondFalsePositive, ui->secondFalsePositiveFld, ui->secondFalsePositiveLabel},
                {Box::AnswerOf, ui->answerOfFld, ui->answerOfLabel},
                {Box::AnswerOutOf, ui->answerOutOfFld, ui->answerOutOfLabel},
                {Box::AnswerPercent, ui->answerPercentFld, ui->answerPercentLabel}}};
    for (const BoxState &state : m_boxes)
        state.field->installEventFilter(this);
    connect(ui->nextBtn, &QPushButton::clicked, this, &PracticeWindow::NextProblem);
    connect(ui->resetBtn, &QPushButton::clicked, this, &PracticeWindow::ResetProgress);
    connect(ui->handOutBtn, &QPushButton::clicked, this, &PracticeWindow::HandOut);
    connect(TheCase(), &CaseRecord::changed, this, [this] {
        if (TheCase()->practice() != m_handout)
            TakeHandedOutSet();
    });
    connect(ui->checkPredictionBtn, &QPushButton::clicked, this, &PracticeWindow::CheckPrediction);
    connect(ui->prevalenceSlider, &QSlider::valueChanged, this, &PracticeWindow::ShowAtSlider);
    // Whatever takes the focus is scrolled into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && ui->content->isAncestorOf(now))
            ui->contentPage->ensureWidgetVisible(now);
    });

    m_handout = TheCase()->practice();
    ShowProblem();
    ShowProgress();
    ui->problemText->setFocus();
}

PracticeWindow::~PracticeWindow() { KeepPlace(this, kPlaceGroup); }

QLineEdit *PracticeWindow::field(Box box) const
{
    for (const BoxState &state : m_boxes) {
        if (state.box == box)
            return state.field;
    }
    return nullptr;
}

PracticeWindow::BoxState *PracticeWindow::StateOf(const QObject *field)
{
    for (BoxState &state : m_boxes) {
        if (state.field == field)
            return &state;
    }
    return nullptr;
}

void PracticeWindow::ShowProblem()
{
    if (m_handout.isEmpty()) {
        m_problem =
            calc::practice::ProblemSet(m_progress.seed(), PracticeProgress::kSetSize)[std::size_t(m_progress.index())];
        ui->problemHeading->setText(PracticeWording::problemNumber(m_progress.index() + 1, PracticeProgress::kSetSize));
    } else {
        m_problem = ProblemOf(m_handout[m_handoutIndex]);
        ui->problemHeading->setText(PracticeWording::problemNumber(m_handoutIndex + 1, int(m_handout.size())));
    }
    ui->handOutText->setText(m_handout.isEmpty() ? QString() : PracticeWording::fromTheFile());
    ui->handOutText->setVisible(!m_handout.isEmpty());
    ui->handOutBtn->setVisible(m_handout.isEmpty());
    m_tree = calc::practice::TreeOf(m_problem);
    m_firstTry = true;
    m_solved = false;
    m_clock.start();

    ui->problemText->setText(PracticeWording::problem(m_problem));
    const QString source = PracticeWording::source(m_problem.example);
    ui->sourceText->setText(source);
    ui->sourceText->setVisible(!source.isEmpty());
    ui->instructionText->setText(PracticeWording::instruction(m_problem));
    ui->answerQuestion->setText(PracticeWording::answerQuestion(m_problem));
    for (BoxState &state : m_boxes) {
        // The second level only for two tests in a row; a box the problem
        // has not counts as done.
        const bool has = calc::practice::HasBox(m_problem, state.box);
        state.label->setVisible(has);
        state.field->setVisible(has);
        state.wrongTries = 0;
        state.right = !has;
        const QString name = PracticeWording::boxName(state.box, m_problem);
        state.label->setText(name);
        state.field->setAccessibleName(name);
        state.field->setAccessibleDescription({});
        state.field->clear();
        state.field->setReadOnly(false);
        state.field->setFont(font());
        state.field->setPalette(palette());
    }
    ui->feedbackText->clear();
    ui->feedbackText->hide();
    ui->predictSection->hide();
}

// Before anything is shown: the question, no choice made, no result.
void PracticeWindow::AskForPrediction()
{
    ui->predictQuestion->setText(PracticeWording::predictQuestion(m_problem));
    for (QRadioButton *button : {ui->moreBtn, ui->fewerBtn, ui->sameBtn}) {
        // Unchecked one by one, which exclusive buttons refuse.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    ui->guessFld->clear();
    ui->predictionText->clear();
    ui->predictionText->hide();
    ui->seeSection->hide();
    ui->predictSection->show();
    ui->predictQuestion->setFocus();
}

void PracticeWindow::CheckPrediction()
{
    using calc::practice::Direction;
    std::optional<Direction> said;
    if (ui->moreBtn->isChecked())
        said = Direction::Higher;
    else if (ui->fewerBtn->isChecked())
        said = Direction::Lower;
    else if (ui->sameBtn->isChecked())
        said = Direction::Same;
    ui->predictionText->show();
    if (!said) {
        ui->predictionText->setText(PracticeWording::chooseADirection());
        ui->moreBtn->setFocus();
        return;
    }
    QString plain = ui->guessFld->text();
    plain.replace(QChar(0x00a0), u' ');
    const auto guess = calc::practice::ReadPercent(plain.toStdString());
    ui->predictionText->setText(
        PracticeWording::predictionResult(m_problem, *said, guess ? std::optional(guess->value) : std::nullopt));
    // A second test is seen in natural frequencies; another group's
    // prevalence on the slider as well.
    const bool secondTest = m_problem.prediction == calc::practice::Prediction::SecondPositive;
    ui->sliderLabel->setVisible(!secondTest);
    ui->prevalenceSlider->setVisible(!secondTest);
    if (secondTest) {
        ui->sliderText->setText(PracticeWording::twiceInFrequencies(m_problem));
    } else {
        ui->prevalenceSlider->showPrevalence(calc::practice::ChangedPrevalence(m_problem) / 1000.0);
        ShowAtSlider();
    }
    ui->seeSection->show();
    ui->predictionText->setFocus();
}

void PracticeWindow::ShowAtSlider()
{
    const QString text = PracticeWording::atPrevalence(m_problem, ui->prevalenceSlider->prevalence());
    ui->sliderText->setText(text);
    ui->prevalenceSlider->setAccessibleDescription(text);
}

void PracticeWindow::ShowProgress()
{
    ui->progressText->setText(
        PracticeWording::progress(m_progress.done(), m_progress.firstTry(), m_progress.seconds()));
}

bool PracticeWindow::CheckBox(BoxState &state)
{
    if (state.right || m_solved)
        return state.right;
    const QString typed = state.field->text();
    if (typed.trimmed().isEmpty())
        return false;
    // French groups thousands with a (narrow) no-break space.
    QString plain = typed;
    plain.replace(QChar(0x00a0), u' ').replace(QChar(0x202f), u' ');
    const Verdict verdict = calc::practice::Check(m_tree, state.box, plain.toStdString());
    switch (verdict) {
    case Verdict::Right:
        state.right = true;
        Mark(state, PracticeWording::right());
        break;
    case Verdict::Wrong:
        m_firstTry = false;
        ++state.wrongTries;
        Mark(state, state.wrongTries == 1 ? PracticeWording::hint(m_problem, state.box)
                                          : PracticeWording::howTo(m_problem, state.box));
        break;
    case Verdict::NotANumber:
        Mark(state, PracticeWording::notANumber(state.box));
        break;
    }
    if (std::ranges::all_of(m_boxes, &BoxState::right))
        Solved();
    return state.right;
}

void PracticeWindow::Mark(BoxState &state, const QString &feedback)
{
    const QString name = PracticeWording::boxName(state.box, m_problem);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, state.right ? kRightBase : kWrongBase);
    colours.setColor(QPalette::Text, Qt::black);
    state.field->setPalette(colours);
    QFont bold = font();
    bold.setBold(state.right);
    state.field->setFont(bold);
    state.field->setReadOnly(state.right);
    state.label->setText(state.right ? name + u" \u2713"_s : name + u" \u2717"_s);
    state.field->setAccessibleDescription(feedback);
    //: %1 is a box of the tree, %2 what was found: "With the disorder: Right."
    ui->feedbackText->setText(tr("%1: %2").arg(name, feedback));
    ui->feedbackText->show();
    ShowFeedbackAndFocus();
    QAccessibleEvent changed(state.field, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

// The feedback in view, and the box with the focus where both fit: the
// feedback lies under the tree, next to the boxes it speaks of.
void PracticeWindow::ShowFeedbackAndFocus()
{
    ui->contentLayout->activate();
    ui->contentPage->ensureWidgetVisible(ui->feedbackText);
    if (QWidget *focus = focusWidget(); focus && ui->content->isAncestorOf(focus))
        ui->contentPage->ensureWidgetVisible(focus);
}

void PracticeWindow::Solved()
{
    m_solved = true;
    const qint64 seconds = m_clock.elapsed() / 1000;
    m_progress.solved(m_firstTry, seconds);
    QString text = PracticeWording::solved(m_problem);
    if (!m_handout.isEmpty()) {
        ++m_handoutDone;
        m_handoutFirstTry += m_firstTry;
        m_handoutSeconds += seconds;
        if (m_handoutIndex + 1 == m_handout.size())
            text += u' ' + PracticeWording::summary(m_handoutDone, m_handoutFirstTry, m_handoutSeconds);
    } else if (m_progress.setFinished()) {
        text +=
            u' ' + PracticeWording::summary(m_progress.setDone(), m_progress.setFirstTry(), m_progress.setSeconds());
    }
    ui->feedbackText->setText(text);
    ui->feedbackText->show();
    ShowProgress();
    ui->nextBtn->setFocus();
    if (m_problem.prediction != calc::practice::Prediction::None)
        AskForPrediction();
    ShowFeedbackAndFocus();
}

void PracticeWindow::NextProblem()
{
    if (m_handout.isEmpty()) {
        m_progress.nextProblem();
    } else if (++m_handoutIndex == m_handout.size()) {
        m_handoutIndex = m_handoutDone = m_handoutFirstTry = 0;
        m_handoutSeconds = 0;
    }
    ShowProblem();
    ui->problemText->setFocus();
}

// Asked first: the counts of every run so far would be gone.
void PracticeWindow::ResetProgress()
{
    QMessageBox box(QMessageBox::Question, u"Quorvane"_s, tr("Reset the progress?"),
                    QMessageBox::Reset | QMessageBox::Cancel, this);
    box.setInformativeText(tr("The problems done, those right at the first try and the time are forgotten, and a new "
                              "set begins."));
    box.setDefaultButton(QMessageBox::Cancel);
    // Qt's own text has no access key; Cancel is Escape.
    box.button(QMessageBox::Reset)->setText(tr("&Reset"));
    if (box.exec() != QMessageBox::Reset)
        return;
    m_progress.reset();
    m_handoutIndex = m_handoutDone = m_handoutFirstTry = 0;
    m_handoutSeconds = 0;
    ShowProblem();
    ShowProgress();
    ui->problemText->setFocus();
}

// The generated set goes into the case as it stands, for File > Save.
void PracticeWindow::HandOut()
{
    QList<scenario::PracticeProblem> set;
    for (const calc::practice::Problem &problem :
         calc::practice::ProblemSet(m_progress.seed(), PracticeProgress::kSetSize))
        set.append(HandedOut(problem));
    TheCase()->setPractice(set);
    ui->handOutText->setText(PracticeWording::handedOut());
    ui->handOutText->show();
    ui->handOutText->setFocus();
}

void PracticeWindow::TakeHandedOutSet()
{
    m_handout = TheCase()->practice();
    m_handoutIndex = m_handoutDone = m_handoutFirstTry = 0;
    m_handoutSeconds = 0;
    ShowProblem();
}

// A box is checked when it is left for another control of the window, and
// when Return is pressed in it: then a right box passes the focus on, a wrong
// one keeps it.
bool PracticeWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (BoxState *state = StateOf(watched)) {
        if (event->type() == QEvent::FocusOut) {
            // Another window or a menu taking the keyboard leaves the box as
            // it is: the learner has not moved on from it.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                (void)CheckBox(*state);
        } else if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                if (CheckBox(*state) && !m_solved)
                    focusNextChild();
                else if (!state->right)
                    state->field->selectAll();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Placed when first shown, before it is on the screen: as wide as its
// content, where the room beside the calculator allows.
void PracticeWindow::showEvent(QShowEvent *event)
{
    if (!m_placed) {
        m_placed = true;
        ui->contentLayout->activate();
        const int scrollBar = ui->contentPage->verticalScrollBar()->sizeHint().width();
        const int least = std::min(ui->content->minimumSizeHint().width() + scrollBar, WidestBesideCalculator(this));
        setMinimumWidth(least);
        resize(std::max(least, std::min(ui->content->sizeHint().width() + scrollBar, WidestBesideCalculator(this))),
               height());
        setGeometry(OpenWhereKept(this, kPlaceGroup, QSize(least, kLeastHeight), true));
        m_framing.start();
    }
    QMainWindow::showEvent(event);
}

// A window manager frames a window before it makes it active.
void PracticeWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_framed) {
        m_framed = true;
        KeepFrameOnScreen(this);
    }
    QMainWindow::changeEvent(event);
}

// A busy window manager may still frame and shift the window after it made
// it active, with a frame other than the one placing it assumed: while it
// settles, the frame stays on the screen.
void PracticeWindow::moveEvent(QMoveEvent *event)
{
    if (event->spontaneous() && m_framing.isValid() && !m_framing.hasExpired(kFramingTime))
        KeepFrameOnScreen(this);
    QMainWindow::moveEvent(event);
}

void PracticeWindow::resizeEvent(QResizeEvent *event)
{
    if (event->spontaneous() && m_framing.isValid() && !m_framing.hasExpired(kFramingTime))
        KeepFrameOnScreen(this);
    QMainWindow::resizeEvent(event);
}

void PracticeWindow::Event_EnableMenuItems()
{
    ControlMenuItem()->setEnabled(true);
    DescriptionMenuItem()->setEnabled(true);
    DetailsMenuItem()->setEnabled(true);
    LevelsMenuItem()->setEnabled(true);
    CompareMenuItem()->setEnabled(true);
    AboutMenuItem()->setEnabled(true);
    FileCloseMenuItem()->setEnabled(true);
}

PracticeWindow *PracticeWnd()
{
    static QPointer<PracticeWindow> window;
    return SingleInstance(window);
}
