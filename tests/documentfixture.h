#pragma once

// What the scenario-file suites share: a fresh folder for each test, the
// calculator's counts typed, and the file dialogs and message boxes answered
// as a person answers them.

#include "guitest.h"

#include <QMessageBox>
#include <QTemporaryDir>

#include <memory>
#include <optional>

// What a message box said, once it has been answered.
struct Asked {
    QString text, informativeText;
};

// Presses button in the next message box; a box without it is shut, so
// that an unexpected question fails the test instead of hanging it.
std::shared_ptr<Asked> Answer(QMessageBox::StandardButton button);

// Chooses path in the next file dialog, once it is active: written into
// its name field, which has the focus, so that a file selected in its list
// gives way as it does to typing; then accepted as its Save or Open button
// does.
void ChooseFile(const QString &path);

[[nodiscard]] QByteArray Contents(const QString &path);
[[nodiscard]] bool WriteFile(const QString &path, const QByteArray &bytes);

class DocumentFixture : public CalculatorTest {
    Q_OBJECT

protected slots:
    void init();
    void cleanup();

protected:
    // Types the calculator's four counts, each into its emptied cell.
    void enterCounts(const QStringList &counts);
    void calculate();
    [[nodiscard]] QString path(const QString &name) const { return m_folder->filePath(name); }

private:
    std::optional<QTemporaryDir> m_folder; // a new one for each test
};
