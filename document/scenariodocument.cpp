/*
 * Ties the case on screen to a file: it opens, saves and replaces cases, and fills the menus of
 * recent files and examples. Current() gathers the case from the case record, Show() puts one into
 * it, and m_saved holds the case as last shown or written, so the two compared tell whether there
 * are changes. Whatever would replace the case goes through MaySave() first, and only then through
 * Show(). The recent files and the last folder live in the settings, not in the object.
 */
#include "scenariodocument.h"

#include "fileerror.h"

#include "caserecord.h"
#include "entryfilter.h"
#include "menubar.h"
#include "resourcefolder.h"
#include "translations.h"
#include "windowplace.h"

#include <QApplication>
#include <QCollator>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>

using namespace Qt::StringLiterals;

namespace {

const QString kRecentKey = u"Files/recent"_s;
const QString kFolderKey = u"Files/folder"_s;
constexpr qsizetype kRecentCount = 10;
// Entries 0 to 3 are counts and 4 to 6 percentages, which Current() and Show() convert on the way
// out and in.
constexpr qsizetype kFirstPercentage = 4; // of the seven entries

QSettings Settings() { return QSettings(u"Quorvane"_s, u"Quorvane"_s); }

QString NameFilters()
{
    return ScenarioDocument::tr("Quorvane scenarios (*.quorvane)") + u";;"_s + ScenarioDocument::tr("All files (*)");
}

// The Documents folder stands in when no folder is kept yet or the kept one is gone.
QString LastFolder()
{
    const QString folder = Settings().value(kFolderKey).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir()
               ? folder
               : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// A menu item that belongs to the document, not to the menu tree: the menu
// bar's enabling pass leaves it on.
QAction *AddItem(QMenu *menu, const QString &text, QObject *owner)
{
    auto *item = new QAction(text, owner);
    menu->addAction(item);
    return item;
}

// title with an access key that none of the menu's other items has taken
// (taken holds theirs, in lower case): the first letter of a word where it
// can be, else any letter; none when every letter is taken.
QString WithAccessKey(const QString &title, QString &taken)
{
    const auto free = [&taken](QChar c) { return c.isLetterOrNumber() && !taken.contains(c.toLower()); };
    qsizetype key = -1;
    for (qsizetype i = 0; i < title.size() && key < 0; ++i) {
        if ((i == 0 || !title[i - 1].isLetterOrNumber()) && free(title[i]))
            key = i;
    }
    for (qsizetype i = 0; i < title.size() && key < 0; ++i) {
        if (free(title[i]))
            key = i;
    }
    // A literal ampersand is doubled, or the menu would read it as the mark of an access key. The
    // key is looked for in the unescaped title, so its index stays right.
    const auto escaped = [](QString text) { return text.replace(u'&', u"&&"_s); };
    if (key < 0)
        return escaped(title);
    taken += title[key].toLower();
    return escaped(title.left(key)) + u'&' + escaped(title.mid(key));
}

// The list is copied first because clear() takes the items out of the menu. It deletes only
// actions the menu itself owns, and those from AddItem() belong to the document, so without the
// deletion here they would pile up at each opening.
void Empty(QMenu *menu)
{
    const QList<QAction *> items = menu->actions();
    menu->clear();
    qDeleteAll(items);
}

} // namespace

// The menu bar must already hold both submenus, as they are used here unchecked. The case as it
// stands now counts as saved, and each submenu is filled anew whenever it is about to show.
ScenarioDocument::ScenarioDocument(QObject *parent) : QObject(parent)
{
    m_saved = Current();
    connect(TheCase(), &CaseRecord::changed, this, &ScenarioDocument::changed);
    connect(TheCase(), &CaseRecord::entriesEdited, this, &ScenarioDocument::changed);
    QMenu *recent = Menu()->Item(u"FileOpenRecent"_s)->menu();
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { fillRecentMenu(recent); });
    QMenu *examples = Menu()->Item(u"FileExamples"_s)->menu();
    connect(examples, &QMenu::aboutToShow, this, [this, examples] { fillExamplesMenu(examples); });
}

QString ScenarioDocument::displayName() const
{
    return m_filePath.isEmpty() ? tr("Untitled") : QFileInfo(m_filePath).fileName();
}

// No flag is kept: an edit that is typed back to what it was leaves the case unmodified again.
bool ScenarioDocument::isModified() const { return Current() != m_saved; }

void ScenarioDocument::newScenario()
{
    if (MaySave())
        Show({}, QString());
}

void ScenarioDocument::open()
{
    // Unlike openFile(), the question comes first here, as no file has been chosen yet that could
    // fail to open.
    if (!MaySave())
        return;
    QFileDialog dialog(DialogParent(), tr("Open Scenario"), LastFolder(), NameFilters());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        (void)Load(dialog.selectedFiles().constFirst());
}

// A file that will not open is named before any question about the case
// it would have replaced.
bool ScenarioDocument::openFile(const QString &path) { return Opens(path) && MaySave() && Load(path); }

void ScenarioDocument::openExample(const QString &path)
{
    if (!Opens(path) || !MaySave())
        return;
    // Read afresh after the question, which may have stood open for a while, so a failure is still
    // possible here.
    const scenario::Reading reading = scenario::ReadFile(path, TranslationLanguage());
    if (!reading.scenario) {
        Complain(tr("Quorvane could not open “%1”."), path, reading.error);
        return;
    }
    m_filesUsed = true;
    // Without a path the example stays out of the recent files, and save() asks for a new place
    // rather than writing over it.
    Show(*reading.scenario, QString());
}

// A file gone or spoilt since it was used leaves the list once it has been
// named.
void ScenarioDocument::OpenRecent(const QString &path)
{
    if (!Opens(path)) {
        Forget(path);
        return;
    }
    if (MaySave())
        (void)Load(path);
}

bool ScenarioDocument::save() { return m_filePath.isEmpty() ? saveAs() : Write(m_filePath); }

bool ScenarioDocument::saveAs()
{
    QString suggested = m_filePath;
    if (suggested.isEmpty()) {
        const QString title = TheCase()->title().trimmed();
        // A slash in the title would be read as a folder, so "A/B" is suggested as "A-B.quorvane".
        suggested = LastFolder() + u'/' + (title.isEmpty() ? tr("Untitled") : QString(title).replace(u'/', u'-')) +
                    u".quorvane"_s;
    }
    QFileDialog dialog(DialogParent(), tr("Save Scenario As"), suggested, NameFilters());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(u"quorvane"_s);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() &&
           Write(dialog.selectedFiles().constFirst());
}

// Asks nothing in a run that has neither opened nor saved a file. A yes is remembered, so a second
// call does not ask again; after Cancel or a failed save the next call does.
bool ScenarioDocument::mayEnd()
{
    if (m_filesUsed && !m_endAgreed) {
        m_endAgreed = MaySave();
        // Changes let go stay gone: the next run starts from the saved case,
        // not from what the settings kept while they were made.
        if (m_endAgreed && isModified())
            KeepSaved();
    }
    return !m_filesUsed || m_endAgreed;
}

QStringList ScenarioDocument::recentFiles() const { return Settings().value(kRecentKey).toStringList(); }

QStringList ScenarioDocument::examples()
{
    // The folder is listed once per run, at the first call.
    static const QStringList files = [] {
        const QDir folder(ResourceFolder() + u"/examples"_s);
        QStringList paths;
        for (const QString &name : folder.entryList({u"*.quorvane"_s}, QDir::Files))
            paths << folder.filePath(name);
        return paths;
    }();
    return files;
}

void ScenarioDocument::fillRecentMenu(QMenu *menu)
{
    Empty(menu);
    menu->setToolTipsVisible(true);
    const QStringList files = recentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString name = QFileInfo(files[i]).fileName().replace(u'&', u"&&"_s);
        // The number is filled in before the name, so a "%1" in a file name is not taken for a
        // placeholder.
        QAction *item = AddItem(menu, u"&%1 %2"_s.arg(i + 1).arg(name), this);
        item->setToolTip(QDir::toNativeSeparators(files[i]));
        connect(item, &QAction::triggered, this, [this, file = files[i]] { OpenRecent(file); });
    }
    AddItem(menu, QString(), this)->setSeparator(true);
    // The open menu needs no update: it is rebuilt from the settings the next time it shows.
    connect(AddItem(menu, tr("&Clear List"), this), &QAction::triggered, this, [] { Settings().remove(kRecentKey); });
}

void ScenarioDocument::fillExamplesMenu(QMenu *menu)
{
    Empty(menu);
    struct Example {
        QString title, path;
    };
    QList<Example> list;
    for (const QString &path : examples()) {
        // An example that cannot be read, or has no title, is still listed, under its file name;
        // choosing an unreadable one brings up the reason.
        const scenario::Reading reading = scenario::ReadFile(path, TranslationLanguage());
        const QString title = reading.scenario ? reading.scenario->title : QString();
        list.append({title.isEmpty() ? QFileInfo(path).completeBaseName() : title, path});
    }
    QCollator collator;
    // Sorted before the access keys are given out, so that items higher in the menu get the first
    // choice of letters.
    std::ranges::sort(list, [&collator](const Example &a, const Example &b) { return collator(a.title, b.title); });
    QString taken;
    for (const Example &example : list) {
        connect(AddItem(menu, WithAccessKey(example.title, taken), this), &QAction::triggered, this,
                [this, path = example.path] { openExample(path); });
    }
}

scenario::Scenario ScenarioDocument::Current() const
{
    scenario::Scenario current;
    const CaseRecord *record = TheCase();
    // As the file gives them back: a Return typed after a count is no part
    // of it.
    current.entries = record->entries();
    for (QString &entry : current.entries)
        entry = entry.trimmed();
    for (qsizetype i = kFirstPercentage; i < current.entries.size(); ++i)
        current.entries[i] = KeptPercent(current.entries[i]);
    current.whatIf = record->whatIf();
    current.secondTest = record->secondTest();
    current.title = record->title();
    current.note = record->note();
    current.levels = record->levels();
    current.levelsPrevalence = record->levelsPrevalence();
    current.practice = record->practice();
    current.pairedCounts = record->pairedCounts();
    current.testNames = record->testNames();
    // The record's setters in Show() do not take these two, so the document carries them itself
    // and a save writes them back.
    current.titles = m_titles;
    current.notes = m_notes;
    return current;
}

// The order matters: Current() reads the record, m_titles and m_notes, so m_saved is taken after
// all are set. It is taken from Current() rather than from scenario so that a value the record
// gives back in another form does not count as a change. The signal comes last, when path and
// saved case agree.
void ScenarioDocument::Show(const scenario::Scenario &scenario, const QString &filePath)
{
    QStringList entries = scenario.entries;
    for (qsizetype i = kFirstPercentage; i < entries.size(); ++i)
        entries[i] = WithDecimalSeparator(entries[i]);
    TheCase()->sendEntries(entries);
    TheCase()->set(scenario.whatIf, scenario.secondTest, scenario.title, scenario.note, scenario.levels,
                   scenario.levelsPrevalence, scenario.pairedCounts, scenario.testNames);
    TheCase()->setPractice(scenario.practice);
    m_titles = scenario.titles;
    m_notes = scenario.notes;
    m_filePath = filePath;
    m_saved = Current();
    if (!filePath.isEmpty())
        Remember(filePath);
    emit changed();
}

// A trial reading that changes nothing but tells the person why a file will not open.
bool ScenarioDocument::Opens(const QString &path)
{
    const scenario::Reading reading = scenario::ReadFile(path, TranslationLanguage());
    if (!reading.scenario)
        Complain(tr("Quorvane could not open “%1”."), path, reading.error);
    return reading.scenario.has_value();
}

bool ScenarioDocument::Load(const QString &path)
{
    const scenario::Reading reading = scenario::ReadFile(path, TranslationLanguage());
    if (!reading.scenario) {
        Complain(tr("Quorvane could not open “%1”."), path, reading.error);
        return false;
    }
    m_filesUsed = true;
    // The absolute path keeps the recent list independent of the working folder and one file from
    // being listed under two spellings of it.
    Show(*reading.scenario, QFileInfo(path).absoluteFilePath());
    return true;
}

// Saves the case, unless the file would not open again: a field holding
// what no key could type (a pasted "-5") is named instead.
bool ScenarioDocument::Write(const QString &path)
{
    const scenario::Scenario current = Current();
    const QByteArray bytes = scenario::Write(current, QCoreApplication::applicationVersion());
    // The bytes are read back before the file is touched, so a case that fails this leaves the old
    // file as it was.
    QString why = scenario::Read(bytes).error;
    if (why.isEmpty()) {
        // QSaveFile writes to a temporary file, and commit() puts it in the place of the old one;
        // if a step fails, the old file remains.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            why = FileError::writeRefused(errno);
    }
    if (!why.isEmpty()) {
        Complain(tr("Quorvane could not save “%1”."), path, why);
        return false;
    }
    m_filesUsed = true;
    m_filePath = QFileInfo(path).absoluteFilePath();
    // The case as it was written, not a new Current().
    m_saved = current;
    Remember(m_filePath);
    emit changed();
    return true;
}

// Asks whether to save a modified case before it is replaced or the
// program ends. True when the work may go on: saved, discarded, or nothing
// to save.
bool ScenarioDocument::MaySave()
{
    if (!isModified())
        return true;
    QMessageBox box(QMessageBox::Warning, u"Quorvane"_s,
                    tr("Do you want to save the changes to “%1”?").arg(displayName()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, DialogParent());
    box.setInformativeText(tr("Your changes will be lost if you don’t save them."));
    box.setDefaultButton(QMessageBox::Save);
    // Qt's own texts have no access keys; Cancel is Escape.
    box.button(QMessageBox::Save)->setText(tr("&Save"));
    box.button(QMessageBox::Discard)->setText(tr("&Discard"));
    switch (box.exec()) {
    case QMessageBox::Save:
        // For a case without a file this leads to the save dialog; cancelling that, or a failed
        // write, gives false and stops the work as Cancel does.
        return save();
    case QMessageBox::Discard:
        // The case itself is left modified: the caller replaces it, or mayEnd() puts the saved one
        // back.
        return true;
    default:
        return false;
    }
}

// The sentence has a %1 for the file's name, shown without its folder.
void ScenarioDocument::Complain(const QString &sentence, const QString &path, const QString &why)
{
    QMessageBox box(QMessageBox::Warning, u"Quorvane"_s, sentence.arg(QFileInfo(path).fileName()), QMessageBox::Ok,
                    DialogParent());
    box.setInformativeText(why);
    box.exec();
}

// Goes through set() and setPractice() but not sendEntries(), so the seven entries are not sent
// again.
void ScenarioDocument::KeepSaved() const
{
    TheCase()->set(m_saved.whatIf, m_saved.secondTest, m_saved.title, m_saved.note, m_saved.levels,
                   m_saved.levelsPrevalence, m_saved.pairedCounts, m_saved.testNames);
    TheCase()->setPractice(m_saved.practice);
}

void ScenarioDocument::Forget(const QString &path)
{
    // Matches the path letter for letter, so it must be given as the list holds it.
    QSettings settings = Settings();
    QStringList files = settings.value(kRecentKey).toStringList();
    files.removeAll(path);
    settings.setValue(kRecentKey, files);
}

// Moves a path already listed to the front: a, b, c becomes c, a, b when c is used. An eleventh
// path pushes out the one used longest ago.
void ScenarioDocument::Remember(const QString &path)
{
    QSettings settings = Settings();
    QStringList files = settings.value(kRecentKey).toStringList();
    files.removeAll(path);
    files.prepend(path);
    settings.setValue(kRecentKey, files.mid(0, kRecentCount));
    settings.setValue(kFolderKey, QFileInfo(path).absolutePath());
}

// The active window comes first, so that a dialog opens over the window the person is working in;
// with none active, the calculator is the parent.
QWidget *ScenarioDocument::DialogParent()
{
    QWidget *active = QApplication::activeWindow();
    return active ? active : CalculatorWindow();
}

ScenarioDocument *Document()
{
    // The application object owns the document and deletes it; the QPointer then turns null
    // instead of dangling. The first call makes the document, so it needs the application and the
    // menu bar to be there.
    static QPointer<ScenarioDocument> document;
    if (!document)
        document = new ScenarioDocument(QCoreApplication::instance());
    return document;
}
