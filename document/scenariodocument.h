#pragma once

// The case (caserecord.h) as a document that can be kept in a scenario file:
// the calculator's entries with the what-if prevalence, the second test, the
// title and the note that Details keeps, and the levels with their prevalence.
//
//   File > New, Open, Open Recent, Examples, a dropped file --> the case --> the windows show it
//   File > Save, Save As --Read(Write()) checks, QSaveFile--> the file
//   an entry, the what-if prevalence, ... edited --> changed(): modified against the last save
//
// A file that will not open is named first; before a command replaces a
// modified case it asks whether to save it. The program's end asks too, but
// only once files have been opened or saved in this run: a person who never
// uses files sees the program end at once. Changes discarded there are taken
// out of the settings too, so the next run starts from the saved case.

#include "scenario.h"

#include <QObject>

class QMenu;

class ScenarioDocument : public QObject {
    Q_OBJECT

public:
    explicit ScenarioDocument(QObject *parent = nullptr);

    // The file the case was opened from or last saved to; empty for a new
    // one or an example.
    [[nodiscard]] QString filePath() const { return m_filePath; }
    // The file's name, or "Untitled".
    [[nodiscard]] QString displayName() const;
    [[nodiscard]] bool isModified() const;
    // Whether a file has been opened or saved in this run.
    [[nodiscard]] bool filesUsed() const { return m_filesUsed; }

    void newScenario();
    void open();
    // Opens a file without a dialog; says what is wrong in a message box
    // when it cannot. False when nothing was opened.
    bool openFile(const QString &path);
    void openExample(const QString &path);
    // False when the case was not saved (cancelled, or the file failed).
    bool save();
    bool saveAs();
    // Whether the program may end now: nothing unsaved that the person
    // wants to keep. Once they have agreed, it is not asked again: Quit
    // asks, then closes the calculator, which would ask too.
    [[nodiscard]] bool mayEnd();

    // The scenario files opened or saved lately, the newest first.
    [[nodiscard]] QStringList recentFiles() const;
    // The examples installed with the program, by title.
    [[nodiscard]] static QStringList examples();
    // Fills the Open Recent and Examples menus with their files.
    void fillRecentMenu(QMenu *menu);
    void fillExamplesMenu(QMenu *menu);

signals:
    // The name or the modified state may have changed.
    void changed();

private:
    [[nodiscard]] scenario::Scenario Current() const;
    void Show(const scenario::Scenario &scenario, const QString &filePath);
    [[nodiscard]] bool Opens(const QString &path);
    bool Load(const QString &path);
    void OpenRecent(const QString &path);
    void KeepSaved() const;
    static void Forget(const QString &path);
    bool Write(const QString &path);
    [[nodiscard]] bool MaySave();
    void Complain(const QString &sentence, const QString &path, const QString &why);
    static void Remember(const QString &path);
    [[nodiscard]] QWidget *DialogParent();

    QString m_filePath;
    scenario::Scenario m_saved;
    // An example's title and note in every language, kept while unedited.
    QList<scenario::Translation> m_titles, m_notes;
    bool m_filesUsed = false;
    bool m_endAgreed = false;
};

// The one document, made at the first call; it lives as long as the
// application.
ScenarioDocument *Document();
