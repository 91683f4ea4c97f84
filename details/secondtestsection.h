#pragma once

// The Details window's second test, after a positive first one: its entry
// fields, given as the counts of its own study or as its rates, and what it
// gives with the first test at a group's prevalence.
//   fields edited --> edited() --> the window calls setFirstTest
//   setFirstTest --> calc::ReadSecondTest, calc::CombineTests --> sentences,
//                    the rules' table, a grown tree and a chained nomogram
// As in the calculator, complete counts win over the percentages, which are
// emptied once the person is not typing in them.

#include "measures.h"
#include "report.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class Chart;

namespace Ui {
class SecondTestSection;
}

class SecondTestSection : public QWidget {
    Q_OBJECT

public:
    explicit SecondTestSection(QWidget *parent = nullptr);
    ~SecondTestSection() override;

    // Works the second test out with the first, at the group's prevalence.
    void setFirstTest(const calc::Measures &first, const Report::Group &group);

    // The four counts, the sensitivity and the false-positive rate, as typed.
    [[nodiscard]] QStringList texts() const;
    // Fills the fields, in the order texts() gives them.
    void setTexts(const QStringList &texts);
    // The second test the fields give, if any.
    [[nodiscard]] std::optional<calc::SecondTest> test() const;

    // Its pictures, for the report.
    [[nodiscard]] const Chart *tree() const;
    [[nodiscard]] const Chart *nomogram() const;

signals:
    // A person changed what the fields hold.
    void edited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] calc::SecondTestReading reading() const;
    void EmptyPercentagesWhenCountsWin();
    void Clear();

    std::unique_ptr<Ui::SecondTestSection> ui;
    QHash<QObject *, std::function<bool(const QString &key)>> m_keyDown;
};
