/*
 * Shows a list of words with two move buttons and OK and Cancel, and keeps their order nowhere but
 * in the list widget itself. The buttons call Move, which shifts the current row by one; order()
 * reads the rows back from top to bottom. Cancel does not put moved rows back, so a caller has to
 * look at the dialog's result before using order().
 */
#include "levelorderdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

LevelOrderDialog::LevelOrderDialog(const QStringList &words, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Order of the Levels"));
    auto *text = new QLabel(tr("The results are words. Put them in the order of their levels, the lowest first: "
                               "they are then read as levels 1, 2, 3 and so on."),
                            this);
    text->setWordWrap(true);
    m_list = new QListWidget(this);
    m_list->setObjectName(u"levelsList"_s);
    m_list->setAccessibleName(tr("Levels, the lowest first"));
    m_list->addItems(words);
    // Gives the move buttons a row to act on from the start; an empty list has no row 0 and its
    // current row stays -1.
    m_list->setCurrentRow(0);
    auto *up = new QPushButton(tr("Move &Up"), this);
    up->setObjectName(u"moveUpBtn"_s);
    auto *down = new QPushButton(tr("Move &Down"), this);
    down->setObjectName(u"moveDownBtn"_s);
    // Moving keeps the focus on the list, so that the arrows choose the next word.
    up->setFocusPolicy(Qt::NoFocus);
    down->setFocusPolicy(Qt::NoFocus);
    connect(up, &QPushButton::clicked, this, [this] { Move(-1); });
    connect(down, &QPushButton::clicked, this, [this] { Move(1); });
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *moves = new QHBoxLayout;
    moves->addWidget(up);
    moves->addWidget(down);
    moves->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(m_list);
    layout->addLayout(moves);
    layout->addWidget(buttons);
    m_list->setFocus();
}

QStringList LevelOrderDialog::order() const
{
    QStringList words;
    for (int row = 0; row < m_list->count(); ++row)
        words << m_list->item(row)->text();
    return words;
}

void LevelOrderDialog::Move(int by)
{
    const int row = m_list->currentRow();
    const int to = row + by;
    // The current row is -1 when none is chosen. A move past either end is dropped, not wrapped:
    // of three words, row 2 moved down gives to = 3.
    if (row < 0 || to < 0 || to >= m_list->count())
        return;
    // The item is taken out before it is inserted, so to counts rows in the shortened list: A, B,
    // C with row 0 moved to 1 becomes B, C, then B, A, C.
    m_list->insertItem(to, m_list->takeItem(row));
    // Follows the moved word, so that repeated clicks carry the same one further.
    m_list->setCurrentRow(to);
}
