#pragma once

// Asks the order of results given as words (low, medium, high), the lowest
// level first, so that they can be read as levels 1, 2, 3. The order is the
// person's: the words come as first met, or as confirmed before, and Move Up
// and Move Down (Alt+U, Alt+D) move the chosen one.

#include <QDialog>
#include <QStringList>

class QListWidget;

class LevelOrderDialog : public QDialog {
    Q_OBJECT

public:
    explicit LevelOrderDialog(const QStringList &words, QWidget *parent = nullptr);

    // The words as ordered, the lowest level first.
    [[nodiscard]] QStringList order() const;

private:
    void Move(int by);

    QListWidget *m_list = nullptr;
};
