#pragma once

#include "chartstyle.h"
#include "secondtest.h"

#include <optional>
#include <vector>

// The natural frequencies as a tree: the population, split by disorder, then
// each part by test result. The boxes of the people who test positive are
// picked out, so the positive predictive value reads as one of them out of
// both. After a second test, the tree grows one level under the first
// test's positives, and the boxes of those positive on both are picked out.
class FrequencyTree : public Chart {
    Q_OBJECT

public:
    explicit FrequencyTree(QWidget *parent = nullptr);

    void setFrequencies(const calc::Frequencies &frequencies);
    void setFrequencies(const calc::TwoTestFrequencies &frequencies);
    void clear();

    [[nodiscard]] QString description() const override;

    // A box of the tree: where it stands (its centre as a share of the
    // width, its level from the top), whom it counts, and its parent.
    struct Node {
        double centre, width; // shares of the tree's width
        int level;
        int parent; // -1 for the root
        QString label;
        double count;
        enum class Kind { Population, Disorder, NoDisorder, Positive } kind;
    };

protected:
    void paintChart(QPainter &painter, const QRectF &area, const chart::Colors &colors) const override;

private:
    std::vector<Node> m_nodes;
    QString m_sentence;    // under the tree
    QString m_description; // the boxes, for screen readers
};
